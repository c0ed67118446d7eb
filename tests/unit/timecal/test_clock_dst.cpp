#include <gtest/gtest.h>

#include <cstdio>

#include "platform/clocks.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"

namespace {

TimeZone zone(int hours, DstRule rule) { return {static_cast<int16_t>(hours), rule}; }

TEST(Dst, SwitchDatesOfEveryRule) {
    const struct { DstRule rule; int month, day, year, dst; } cases[] = {
        {DST_US, 4, 4, 1992, 0},        {DST_US, 4, 5, 1992, 1},
        {DST_US, 10, 24, 1992, 1},      {DST_US, 10, 25, 1992, 0},
        {DST_US, 4, 4, 1993, 1},        {DST_US, 10, 31, 1993, 0},
        {DST_US, 4, 2, 2000, 1},        {DST_US, 10, 29, 2000, 0},
        {DST_US, 7, 4, 1992, 1},        {DST_US, 1, 15, 1992, 0},   {DST_US, 7, 4, 92, 1},
        {DST_EUROPEAN, 3, 28, 1992, 0}, {DST_EUROPEAN, 3, 29, 1992, 1},
        {DST_EUROPEAN, 9, 26, 1992, 1}, {DST_EUROPEAN, 9, 27, 1992, 0},
        {DST_EUROPEAN, 10, 1, 1992, 0}, {DST_EUROPEAN, 6, 1, 1992, 1},
        {DST_AUSTRALIAN, 2, 29, 1992, 1}, {DST_AUSTRALIAN, 3, 1, 1992, 0},
        {DST_AUSTRALIAN, 10, 24, 1992, 0}, {DST_AUSTRALIAN, 10, 25, 1992, 1},
        {DST_AUSTRALIAN, 12, 31, 1992, 1}, {DST_AUSTRALIAN, 3, 6, 1993, 1},
        {DST_AUSTRALIAN, 3, 7, 1993, 0},  {DST_AUSTRALIAN, 7, 4, 1992, 0},
        {DST_US, 7, 4, 1966, 0},        {DST_EUROPEAN, 7, 4, 1966, 0},
        {DST_AUSTRALIAN, 1, 1, 1966, 0}, {DST_US, 7, 4, 1967, 1},
        {DST_AUSTRALIAN, 1, 1, 1967, 1},
        {DST_DISABLED, 7, 4, 1992, 0},  {DST_DISABLED, 1, 1, 1992, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_dst_date(c.rule, c.month, c.day, c.year), c.dst)
            << "rule " << c.rule << " " << c.month << "/" << c.day << "/" << c.year;
    }
    EXPECT_EQ(DST_FIRST_YEAR, 1967);
}

TEST(Dst, RuleNames) {
    EXPECT_STREQ(DST_RULE_CAPTIONS[DST_US], "U.S. Daylight Savings Time Correction");
    EXPECT_STREQ(DST_RULE_CAPTIONS[DST_DISABLED], "Daylight Savings Time Correction DISABLED");
    EXPECT_STREQ(DST_RULE_NAMES[DST_AUSTRALIAN], "Australian");
    EXPECT_STREQ(DST_RULE_NAMES[DST_US], "U.S.A.");
}

TEST(Clock, GmtToLocalAcrossDayMonthAndYearEnds) {
    const struct {
        DstRule rule; int zone;
        int month, day, year, hour, minute, second;       // GMT
        int l_month, l_day, l_year, l_hour; double hours;  // local
    } cases[] = {
        {DST_US, 6, 7, 5, 1992, 1, 30, 0, 7, 4, 1992, 20, 20.5},
        {DST_DISABLED, 6, 7, 5, 1992, 1, 30, 0, 7, 4, 1992, 19, 19.5},
        {DST_US, 6, 1, 1, 1992, 3, 0, 0, 12, 31, 1991, 21, 21.0},
        {DST_US, -10, 12, 31, 1991, 19, 0, 0, 1, 1, 1992, 5, 5.0},
        {DST_US, 6, 3, 1, 1992, 5, 15, 36, 2, 29, 1992, 23, 23.26},
        {DST_US, -12, 2, 28, 1993, 12, 0, 0, 3, 1, 1993, 0, 0.0},
        // The daylight test is made on the standard-time date: the switch
        // Sunday 5 April 1992 counts from its local 00:00 standard time.
        {DST_US, 6, 4, 5, 1992, 6, 0, 0, 4, 5, 1992, 1, 1.0},
        {DST_US, 6, 4, 5, 1992, 5, 59, 0, 4, 4, 1992, 23, 23.0 + 59 / 60.0},
        {DST_US, 0, 7, 4, 1992, 23, 30, 0, 7, 5, 1992, 0, 0.5},
    };
    for (const auto& c : cases) {
        LocalDate local;
        const CivilTime gmt{static_cast<int16_t>(c.month), static_cast<int16_t>(c.day),
                            static_cast<int16_t>(c.year), static_cast<int16_t>(c.hour),
                            static_cast<int16_t>(c.minute), static_cast<int16_t>(c.second)};
        double hours = gmt_to_local(local, gmt, zone(c.zone, c.rule));
        const auto [m, d, y, h] = local;
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << "/" << c.year << " "
                                        << c.hour << "h zone " << c.zone);
        EXPECT_EQ(m, c.l_month);
        EXPECT_EQ(d, c.l_day);
        EXPECT_EQ(y, c.l_year);
        EXPECT_EQ(h, c.l_hour);
        EXPECT_NEAR(hours, c.hours, 1e-12);
    }
}

TEST(Clock, LocalToGmt) {
    const struct {
        DstRule rule; int zone;
        int l_month, l_day, l_year, l_hour;
        int month, day, year, hour;
    } cases[] = {
        {DST_US, 6, 4, 5, 1992, 1, 4, 5, 1992, 6},
        {DST_US, 6, 4, 4, 1992, 23, 4, 5, 1992, 5},
        {DST_US, 6, 7, 4, 1992, 20, 7, 5, 1992, 1},
        {DST_DISABLED, 6, 7, 4, 1992, 20, 7, 5, 1992, 2},
        {DST_US, -10, 1, 1, 1992, 5, 12, 31, 1991, 19},
        {DST_US, 8, 12, 31, 1992, 20, 1, 1, 1993, 4},
        {DST_AUSTRALIAN, -10, 1, 1, 1993, 0, 12, 31, 1992, 13},
    };
    for (const auto& c : cases) {
        CivilTime gmt{};
        local_to_gmt({static_cast<int16_t>(c.l_month), static_cast<int16_t>(c.l_day),
                      static_cast<int16_t>(c.l_year), static_cast<int16_t>(c.l_hour)},
                     gmt, zone(c.zone, c.rule));
        const int16_t m = gmt.month, d = gmt.day, y = gmt.year, h = gmt.hour;
        SCOPED_TRACE(testing::Message() << c.l_month << "/" << c.l_day << "/" << c.l_year << " "
                                        << c.l_hour << "h zone " << c.zone);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(h, c.hour);
    }
}

TEST(Clock, ReadsTheFrozenClockAsLocalTime) {
    const struct {
        DstRule rule; int zone; const char* clock;
        int month, day, year, hour, minute, second; double hours;
    } cases[] = {
        {DST_US, 6, "1992-07-04 20:30:00", 7, 5, 1992, 1, 30, 0, 1.5},
        {DST_DISABLED, 6, "1992-07-04 20:30:00", 7, 5, 1992, 2, 30, 0, 2.5},
        {DST_US, -10, "1992-01-01 05:00:00", 12, 31, 1991, 19, 0, 0, 19.0},
        {DST_US, 6, "1992-12-31 19:15:45", 1, 1, 1993, 1, 15, 45, 1.2625},
    };
    for (const auto& c : cases) {
        pc::WallClock frozen{};
        ASSERT_TRUE(pc::parse_clock_text(c.clock, frozen));
        pc::freeze_wall_clock(frozen);
        CivilTime gmt{};
        double hours = read_clock_gmt(gmt, zone(c.zone, c.rule));
        const auto [m, d, y, h, mi, s] = gmt;
        SCOPED_TRACE(c.clock);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(y, c.year);
        EXPECT_EQ(h, c.hour);
        EXPECT_EQ(mi, c.minute);
        EXPECT_EQ(s, c.second);
        EXPECT_NEAR(hours, c.hours, 1e-12);
        // And back: the local time shown is the clock's.
        LocalDate local;
        gmt_to_local(local, gmt, zone(c.zone, c.rule));
        const auto [lm, ld, ly, lh] = local;
        int cy, cmo, cd, ch;
        std::sscanf(c.clock, "%d-%d-%d %d", &cy, &cmo, &cd, &ch);
        EXPECT_EQ(lm, cmo);
        EXPECT_EQ(ld, cd);
        EXPECT_EQ(ly, cy);
        EXPECT_EQ(lh, ch);
    }
}

}  // namespace
