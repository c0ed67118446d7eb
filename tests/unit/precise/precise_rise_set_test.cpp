// Rise, transit and set on the precise ephemeris: Meeus's worked example and
// the cases where a body crosses the horizon on no day or only on the next.
#include <gtest/gtest.h>

#include "precise/precise_frame.h"
#include "precise/precise_moon.h"
#include "precise/precise_planets.h"
#include "precise/precise_rise_set.h"
#include "timecal/calendar.h"

namespace {

constexpr double MINUTE = 1.0 / 60.0;

TEST(PreciseRiseSet, VenusAtBostonOfWorkedExample) {
    // Meeus, Astronomical Algorithms, ex. 15.a: Venus at Boston (42 20' N,
    // 71 05' W) on 1988 March 20: rising 12h25m UT, transit 19h40.5m, setting
    // 2h55m (all on that UT date).
    Observer boston;
    boston.latitude = 42.0 + 20.0 / 60.0;
    boston.longitude = 71.0 + 5.0 / 60.0;
    DayNumber d0 = day_number_of(3, 20, 1988, 0, 0, 0);
    PreciseEvents ev = precise_body_events(2, d0, d0 + 1.0, boston);
    ASSERT_TRUE(ev.has_rise && ev.has_set && ev.has_transit);
    EXPECT_NEAR((ev.rise - d0) * 24.0, 12.0 + 25.0 / 60.0, MINUTE);
    EXPECT_NEAR((ev.transit - d0) * 24.0, 19.0 + 40.5 / 60.0, MINUTE);
    EXPECT_NEAR((ev.set - d0) * 24.0, 2.0 + 55.0 / 60.0, MINUTE);
    // Up from 0h to the set and from the rise to 24h.
    EXPECT_TRUE(ev.up_at_start);
    EXPECT_NEAR(ev.hours_up, 24.0 - (ev.rise - ev.set) * 24.0, 1e-6);
}

TEST(PreciseRiseSet, MidnightSunAndPolarNight) {
    // Latitude 70 N: the Sun never sets on 4 July 1992 and never rises on
    // 12 December 1992; at 60 N it rises and sets on both dates.
    struct Case { int month, day; double latitude; RiseSetKind kind; double up; } cases[] = {
        {7, 4, 70.0, RISE_SET_NEVER_SETS, 24.0},
        {12, 12, 70.0, RISE_SET_NEVER_RISES, 0.0},
    };
    for (const Case& c : cases) {
        RiseSet r = precise_rise_set(0, c.month, c.day, 1992, whole_hour_zone(6, DST_US), c.latitude, 93.21, 12.0);
        EXPECT_EQ(r.kind, c.kind) << c.month;
        EXPECT_EQ(r.time_up, c.up) << c.month;
    }
    for (int month : {7, 12}) {
        RiseSet r = precise_rise_set(0, month, 4, 1992, whole_hour_zone(6, DST_US), 60.0, 93.21, 12.0);
        EXPECT_EQ(r.kind, RISE_SET_NORMAL);
        EXPECT_TRUE(r.has_rise && r.has_set);
    }
}

TEST(PreciseRiseSet, MoonriseThatFallsOnTheNextDateIsNotToday) {
    // The Moon rises about 50 minutes later each day, so in any month at a
    // mid-northern site one local date has no moonrise and another no
    // moonset; on those dates the missing time is absent, never taken from
    // the next date, and every time given lies on the date itself.
    int without_rise = 0, without_set = 0;
    for (int day = 1; day <= 30; ++day) {
        RiseSet r = precise_rise_set(10, 6, day, 1992, whole_hour_zone(5, DST_US), 42.33, 71.08, 12.0);
        ASSERT_EQ(r.kind, RISE_SET_NORMAL) << day;
        if (!r.has_rise) ++without_rise;
        if (!r.has_set) ++without_set;
        if (r.has_rise) {
            EXPECT_TRUE(r.rise >= 0.0 && r.rise < 24.0) << day;
        }
        if (r.has_set) {
            EXPECT_TRUE(r.set >= 0.0 && r.set < 24.0) << day;
        }
        EXPECT_TRUE(r.time_up > 0.0 && r.time_up < 24.0) << day;
    }
    EXPECT_GE(without_rise, 1);
    EXPECT_LE(without_rise, 2);
    EXPECT_GE(without_set, 1);
    EXPECT_LE(without_set, 2);
}

TEST(PreciseRiseSet, SunriseOnTheDaysOfTheSwitches) {
    // Minneapolis, 2024: the clock goes forward at 2:00 on 10 March and back
    // on 3 November, so sunrise moves by an hour less the day's change of a
    // minute or two.
    const CivilZone us6 = whole_hour_zone(6, DST_US);
    const struct { int month, day; double change_min, change_max; } cases[] = {
        {3, 10, 55.0, 60.0}, {11, 3, -60.0, -55.0}, {7, 5, -1.0, 1.0}};
    for (const auto& c : cases) {
        const RiseSet before = precise_rise_set(0, c.month, c.day - 1, 2024, us6, 44.98, 93.27, 12.0);
        const RiseSet on = precise_rise_set(0, c.month, c.day, 2024, us6, 44.98, 93.27, 12.0);
        ASSERT_TRUE(before.has_rise && on.has_rise);
        EXPECT_GE((on.rise - before.rise) * 60.0, c.change_min) << c.month;
        EXPECT_LE((on.rise - before.rise) * 60.0, c.change_max) << c.month;
    }
    // Sunrise on 10 March is about 7:33 daylight time: at 7:00 the Sun is
    // not up yet, at 8:00 it is.
    const RiseSet at_seven = precise_rise_set(0, 3, 10, 2024, us6, 44.98, 93.27, 7.0);
    EXPECT_NEAR(at_seven.rise, 7.0 + 33.0 / 60.0, 3.0 / 60.0);
    EXPECT_FALSE(at_seven.up_now);
    EXPECT_TRUE(precise_rise_set(0, 3, 10, 2024, us6, 44.98, 93.27, 8.0).up_now);
}

TEST(PreciseRiseSet, StandardAltitudes) {
    // The upper limb at -34': the Sun's semi-diameter is 15' 59.6" at 1 AU
    // and 16' 15.9" at perihelion (0.98329 AU); the Moon's 15' 32.6" at its
    // mean distance of 384,400 km and 16' 45.5" at 356,400 km (The
    // Astronomical Almanac's radii, 696,000 and 1,737.4 km, within 0.1").
    EXPECT_NEAR(standard_altitude(0, 1.0) * 60.0, -34.0 - 15.993, 0.005);
    EXPECT_NEAR(standard_altitude(0, 0.98329) * 60.0, -34.0 - 16.265, 0.005);
    EXPECT_NEAR(standard_altitude(10, 384400.0 / 149597870.7) * 60.0, -34.0 - 15.538, 0.005);
    EXPECT_NEAR(standard_altitude(10, 356400.0 / 149597870.7) * 60.0, -34.0 - 16.759, 0.005);
    EXPECT_DOUBLE_EQ(standard_altitude(5, 5.0), -34.0 / 60.0);
}

TEST(PreciseRiseSet, EventsComeWhereTheTopocentricPlaceIsAtTheStandardAltitude) {
    // Where the search puts a rise or set, the topocentric apparent place of
    // the moment (the Positions table's) stands at the standard altitude of
    // its distance, to a second of time: the Moon at 60 N, where its parallax
    // moves its setting by minutes from a geocentric one.
    Observer o;
    o.latitude = 60.17;
    o.longitude = -24.94;
    for (int body : {0, 10, 2}) {
        const PreciseEvents ev = precise_body_events(body, 23945.0, 23946.0, o);
        ASSERT_TRUE(ev.has_rise && ev.has_set) << body;
        for (DayNumber t : {ev.rise, ev.set}) {
            PreciseInstant instant;
            make_precise_instant(t, instant);
            ApparentPlace p;
            if (body == 10)
                precise_moon_place(instant, &o, p);
            else
                precise_planet_place(body, instant, &o, p);
            double alt, az;
            precise_horizontal(instant, o, p.ra, p.dec, alt, az);
            // A second of time moves a body by up to 15" of altitude.
            EXPECT_NEAR(alt, standard_altitude(body, p.distance), 15.0 / 3600.0) << body;
        }
    }
}

}  // namespace
