// Rise and set times: the reference observer of 4 July 1992, the polar day
// and night, and the choice of the evaluation date.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "ephemeris/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/sun_planets.h"

namespace {

constexpr double LATITUDE = 45.05, LONGITUDE = 93.21;

// A time of day as the table shows it, through the same minute rounding.
std::string hm(double hours) {
    char buffer[ANGLE_TEXT_SIZE];
    return format_ra_hm(buffer, hours);
}
std::string hm(int h, int m) {
    char buffer[ANGLE_TEXT_SIZE];
    std::snprintf(buffer, sizeof buffer, "%2dh %02dm", h, m);
    return buffer;
}

class RiseSetTest : public testing::Test {
protected:
    const CivilZone us6 = whole_hour_zone(6, DST_US);
};

TEST_F(RiseSetTest, ReferenceObserver) {
    struct Case { int body; int rise_h, rise_m, set_h, set_m, up_h, up_m; bool up_at_2030; } cases[] = {
        {BODY_SUN, 5, 28, 20, 53, 15, 25, true},
        {BODY_MARS, 2, 1, 16, 2, 14, 1, false},
        {BODY_JUPITER, 10, 28, 23, 41, 13, 14, true},
        {BODY_SATURN, 22, 46, 8, 25, 9, 39, false},
        {BODY_MOON, 11, 11, 23, 21, 12, 11, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BODY_SHORT_NAMES[c.body]);
        RiseSet rs = body_rise_set(c.body, 7, 4, 1992, us6, LATITUDE, LONGITUDE, 20.5);
        EXPECT_EQ(rs.kind, RISE_SET_NORMAL);
        EXPECT_EQ(hm(rs.rise), hm(c.rise_h, c.rise_m));
        EXPECT_EQ(hm(rs.set), hm(c.set_h, c.set_m));
        EXPECT_EQ(hm(rs.time_up), hm(c.up_h, c.up_m));
        EXPECT_EQ(rs.up_now, c.up_at_2030);
    }
}

TEST_F(RiseSetTest, PolarDayAndNight) {
    RiseSet summer = body_rise_set(BODY_SUN, 7, 4, 1992, us6, 70.0, LONGITUDE, 12.0);
    EXPECT_EQ(summer.kind, RISE_SET_NEVER_SETS);
    EXPECT_EQ(hm(summer.time_up), hm(24, 0));
    RiseSet winter = body_rise_set(BODY_SUN, 12, 12, 1992, us6, 70.0, LONGITUDE, 12.0);
    EXPECT_EQ(winter.kind, RISE_SET_NEVER_RISES);
    EXPECT_EQ(winter.time_up, 0.0);

    double rise, set;
    rise_set_times(6.0, 60.0, 70.0, 0.0, 4569.0, rise, set);
    EXPECT_EQ(rise, NEVER_SETS);
    EXPECT_EQ(set, NEVER_SETS);
    rise_set_times(6.0, -60.0, 70.0, 0.0, 4569.0, rise, set);
    EXPECT_EQ(rise, NEVER_RISES);
    EXPECT_EQ(set, NEVER_RISES);
}

TEST_F(RiseSetTest, EquatorialObjectAtTheEquatorIsUpHalfASiderealDay) {
    double rise, set;
    rise_set_times(3.0, 0.0, 0.0, 0.0, 4569.0, rise, set);
    EXPECT_NEAR(reduce_range(set - rise + 24, 24), 12.0 * SOLAR_PER_SIDEREAL, 1e-9);
}

// The Moon moves about 13 degrees a day, so its rise time shows which date
// was evaluated: zone 0 without daylight saving is GMT itself and evaluates
// the local date; zone -10 (east) gives 14 hours and the day after.
TEST_F(RiseSetTest, EvaluationDateFollowsTheZone) {
    struct Case { int zone; double z; DayNumber dg; } cases[] = {
        {0, 0.0, 4569.0}, {-10, 14.0, 4570.0}, {6, 6.0, 4570.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        double lon, lat, e, ra, dec, r, s;
        moon_position(c.dg, lon, lat, e);
        ecliptic_to_equatorial(lon, lat, ra, dec);
        rise_set_times(ra, dec, 0.0, 0.0, c.dg, r, s);
        RiseSet rs = body_rise_set(BODY_MOON, 7, 4, 1992, whole_hour_zone(c.zone, DST_DISABLED), 0.0, 0.0, 12.0);
        EXPECT_NEAR(rs.rise, reduce_range(r - c.z + 24, 24), 1e-9);
        EXPECT_NEAR(rs.set, reduce_range(s - c.z + 24, 24), 1e-9);
    }
    // Zone 1 with daylight saving in effect is GMT too.
    RiseSet dst = body_rise_set(BODY_MOON, 7, 4, 1992, whole_hour_zone(1, DST_EUROPEAN), 0.0, 0.0, 12.0);
    RiseSet gmt = body_rise_set(BODY_MOON, 7, 4, 1992, whole_hour_zone(0, DST_DISABLED), 0.0, 0.0, 12.0);
    EXPECT_EQ(dst.rise, gmt.rise);
    EXPECT_EQ(dst.set, gmt.set);
}

TEST_F(RiseSetTest, SunriseMovesByTheClocksHourOnTheDaysOfTheSwitches) {
    // 2024: forward at 2:00 on 10 March, back on 3 November.
    const struct { int month, day; double change_min, change_max; } cases[] = {
        {3, 10, 55.0, 60.0}, {11, 3, -60.0, -55.0}, {7, 5, -1.0, 1.0}};
    for (const auto& c : cases) {
        const RiseSet before = body_rise_set(BODY_SUN, c.month, c.day - 1, 2024, us6, LATITUDE, LONGITUDE, 12.0);
        const RiseSet on = body_rise_set(BODY_SUN, c.month, c.day, 2024, us6, LATITUDE, LONGITUDE, 12.0);
        EXPECT_GE((on.rise - before.rise) * 60.0, c.change_min) << c.month;
        EXPECT_LE((on.rise - before.rise) * 60.0, c.change_max) << c.month;
    }
}

TEST_F(RiseSetTest, UpNowAroundRiseAndSet) {
    RiseSet sun = body_rise_set(BODY_SUN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, 12.0);
    EXPECT_TRUE(sun.up_now);
    EXPECT_FALSE(body_rise_set(BODY_SUN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, sun.rise - 0.01).up_now);
    EXPECT_FALSE(body_rise_set(BODY_SUN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, sun.set + 0.01).up_now);
    // Saturn rises before midnight and sets the next morning.
    RiseSet saturn = body_rise_set(BODY_SATURN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, 23.5);
    EXPECT_GT(saturn.rise, saturn.set);
    EXPECT_TRUE(saturn.up_now);
    EXPECT_TRUE(body_rise_set(BODY_SATURN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, 3.0).up_now);
    EXPECT_FALSE(body_rise_set(BODY_SATURN, 7, 4, 1992, us6, LATITUDE, LONGITUDE, 12.0).up_now);
}

}  // namespace
