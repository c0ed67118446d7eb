// The observer's civil time against the system's time zone database as the C
// library reads it (a reader of its own, not the one the program uses).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "support/classical_ephemeris.h"
#include "ephemeris/displayed_moment.h"
#include "platform/clocks.h"
#include "timecal/calendar.h"
#include "timecal/civil_zone.h"
#include "timecal/clock_dst.h"
#include "timecal/time_stepping.h"

namespace {

// The C library's local time in a zone of the database.
class ReferenceZone {
public:
    explicit ReferenceZone(const char* name) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", (std::string(":") + name).c_str(), 1);
        tzset();
    }
    ~ReferenceZone() {
        if (had_) setenv("TZ", old_.c_str(), 1); else unsetenv("TZ");
        tzset();
    }
    std::tm at(time_t t) const {
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    }
    bool dst(time_t t) const { return at(t).tm_isdst > 0; }

private:
    bool had_;
    std::string old_;
};

time_t seconds_of(const CivilTime& t) {
    std::tm tm{};
    tm.tm_year = full_year(t.year) - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    return timegm(&tm);
}

CivilTime civil_of(time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {static_cast<int16_t>(tm.tm_mon + 1), static_cast<int16_t>(tm.tm_mday),
            static_cast<int16_t>(tm.tm_year + 1900), static_cast<int16_t>(tm.tm_hour),
            static_cast<int16_t>(tm.tm_min), static_cast<int16_t>(tm.tm_sec)};
}

// The date line as the reference reads the moment.
std::string reference_line(const ReferenceZone& ref, time_t t) {
    const std::tm tm = ref.at(t);
    char text[64];
    std::snprintf(text, sizeof text, "%2d/%02d/%04d  %2d:%02d:%02d%s", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_isdst > 0 ? " DST" : "    ");
    return text;
}

std::string program_line(const CivilZone& zone, time_t t) {
    const DisplayedMoment m = displayed_moment_of(classical_ephemeris(), civil_of(t), zone, 0.0);
    char text[DATE_LINE_SIZE];
    return format_date_line(m.local.month, m.local.day, m.local.year, m.local_hours, m.dst, text);
}

// Each rule in the zone that stands for it, and in zones of other offsets
// that keep the same law: the U.S. and Australian switch at the same local
// hour everywhere, the European one at the same universal moment.
struct RuleCase {
    DstRule rule;
    int hours_west;
    const char* reference;
    int first_year, last_year;
};
const RuleCase RULE_CASES[] = {
    {DST_US, 5, "America/New_York", 1970, 2037},
    {DST_US, 6, "America/Chicago", 1970, 2037},
    {DST_US, 8, "America/Los_Angeles", 1970, 2037},
    {DST_EUROPEAN, -1, "Europe/Berlin", 1970, 2037},
    {DST_EUROPEAN, 0, "Europe/London", 1996, 2037},
    {DST_EUROPEAN, -2, "Europe/Helsinki", 1983, 2037},
    {DST_AUSTRALIAN, -10, "Australia/Sydney", 1970, 2037},
    // The years before and after, in the rules' own zones.
    {DST_US, 5, "America/New_York", 1901, 1969},
    {DST_US, 5, "America/New_York", 2038, 2100},
    {DST_EUROPEAN, -1, "Europe/Berlin", 1901, 1969},
    {DST_EUROPEAN, -1, "Europe/Berlin", 2038, 2100},
    {DST_AUSTRALIAN, -10, "Australia/Sydney", 1901, 1969},
    {DST_AUSTRALIAN, -10, "Australia/Sydney", 2038, 2100},
};

TEST(CivilZone, RulesFollowTheDatabaseEveryYear) {
    for (const RuleCase& c : RULE_CASES) {
        const CivilZone zone = whole_hour_zone(c.hours_west, c.rule);
        ASSERT_TRUE(zone.rule_zone_found) << rule_zone_name(c.rule);
        const ReferenceZone ref(c.reference);
        const time_t begin = seconds_of({1, 1, static_cast<int16_t>(c.first_year), 0, 0, 0});
        const time_t end = seconds_of({1, 1, static_cast<int16_t>(c.last_year + 1), 0, 0, 0});
        int switches = 0;
        bool was_dst = ref.dst(begin);
        // Every half hour of every year agrees; at each switch the first and
        // last minutes of daylight time and the date line 30 minutes either side.
        for (time_t t = begin + 1800; t < end; t += 3600) {
            const bool dst = ref.dst(t);
            const CivilOffset off = civil_offset_at(zone, civil_of(t));
            ASSERT_EQ(off.dst, dst) << c.reference << " " << reference_line(ref, t);
            ASSERT_EQ(off.seconds_east, ref.at(t).tm_gmtoff) << c.reference << " " << reference_line(ref, t);
            if (dst == was_dst) continue;
            was_dst = dst;
            ++switches;
            time_t lo = t - 3600, hi = t;   // the switch is in (lo, hi]
            while (hi - lo > 1) {
                const time_t mid = lo + (hi - lo) / 2;
                (ref.dst(mid) == dst ? hi : lo) = mid;
            }
            const time_t dst_minute = dst ? hi : hi - 60;   // the first or the last of daylight time
            SCOPED_TRACE(testing::Message() << c.reference << " switch " << reference_line(ref, hi));
            EXPECT_TRUE(is_dst_at(zone, civil_of(dst_minute)));
            EXPECT_TRUE(is_dst_at(zone, civil_of(dst_minute + 59)));
            EXPECT_FALSE(is_dst_at(zone, civil_of(dst ? hi - 1 : hi)));
            for (const int shift : {-1800, 1800}) {
                EXPECT_EQ(program_line(zone, hi + shift), reference_line(ref, hi + shift));
            }
        }
        if (c.first_year == 1970) {
            EXPECT_GT(switches, 2 * (c.last_year - 1990)) << c.reference;
        }
    }
}

TEST(CivilZone, NamedZonesOfOddOffsets) {
    // Moments either side of a switch (or, in India, of none), as the law of
    // each place has them.
    const struct {
        const char* zone;
        CivilTime gmt;
        const char* line;
        int second_pass;   // minutes after the first pass of a doubled local time
    } cases[] = {
        {"Asia/Kolkata", {1, 15, 2024, 12, 0, 0}, " 1/15/2024  17:30:00    ", 0},
        {"Asia/Kolkata", {7, 15, 2024, 20, 45, 0}, " 7/16/2024   2:15:00    ", 0},
        // Nepal went from +5:30 to +5:45 as 1986 began.
        {"Asia/Kathmandu", {12, 31, 1985, 18, 15, 0}, "12/31/1985  23:45:00    ", 0},
        {"Asia/Kathmandu", {12, 31, 1985, 18, 45, 0}, " 1/01/1986   0:30:00    ", 0},
        // South Australia: +9:30, daylight +10:30 from 2:00 on 6 October 2024.
        {"Australia/Adelaide", {10, 5, 2024, 16, 0, 0}, "10/06/2024   1:30:00    ", 0},
        {"Australia/Adelaide", {10, 5, 2024, 17, 0, 0}, "10/06/2024   3:30:00 DST", 0},
        {"Australia/Adelaide", {4, 6, 2024, 16, 0, 0}, " 4/07/2024   2:30:00 DST", 0},
        {"Australia/Adelaide", {4, 6, 2024, 17, 0, 0}, " 4/07/2024   2:30:00    ", 60},
        // Newfoundland: -3:30, daylight -2:30 from 2:00 on 10 March 2024 to 2:00 on 3 November.
        {"America/St_Johns", {3, 10, 2024, 5, 0, 0}, " 3/10/2024   1:30:00    ", 0},
        {"America/St_Johns", {3, 10, 2024, 6, 0, 0}, " 3/10/2024   3:30:00 DST", 0},
        {"America/St_Johns", {11, 3, 2024, 4, 0, 0}, "11/03/2024   1:30:00 DST", 0},
        {"America/St_Johns", {11, 3, 2024, 5, 0, 0}, "11/03/2024   1:30:00    ", 60},
        // Lord Howe Island: +10:30, and half an hour of daylight saving.
        {"Australia/Lord_Howe", {10, 5, 2024, 15, 0, 0}, "10/06/2024   1:30:00    ", 0},
        {"Australia/Lord_Howe", {10, 5, 2024, 16, 0, 0}, "10/06/2024   3:00:00 DST", 0},
        {"Australia/Lord_Howe", {4, 6, 2024, 14, 45, 0}, " 4/07/2024   1:45:00 DST", 0},
        {"Australia/Lord_Howe", {4, 6, 2024, 15, 15, 0}, " 4/07/2024   1:45:00    ", 30},
    };
    for (const auto& c : cases) {
        CivilZone zone = whole_hour_zone(6, DST_US);
        ASSERT_TRUE(load_named_zone(c.zone, zone)) << c.zone;
        const time_t t = seconds_of(c.gmt);
        EXPECT_EQ(program_line(zone, t), c.line) << c.zone;
        // The local time read back: the same moment, or the first pass.
        CivilTime back = c.gmt;
        LocalDate local;
        gmt_to_local(local, c.gmt, zone);
        local_to_gmt(local, back, zone);
        EXPECT_EQ(seconds_of(back), t - 60 * c.second_pass) << c.zone << " " << c.line;
    }
}

TEST(CivilZone, UnknownNamesAreRefused) {
    for (const char* name : {"Mars/Olympus_Mons", "", "../../etc/passwd", "/etc/localtime",
                             "Europe/Berlin x"}) {
        CivilZone zone = whole_hour_zone(6, DST_US);
        EXPECT_FALSE(load_named_zone(name, zone)) << name;
        EXPECT_TRUE(zone.name.empty());
    }
    bool known = true;
    const CivilZone fallback = civil_zone_of(6, DST_US, "Nowhere/City", &known);
    EXPECT_FALSE(known);
    EXPECT_TRUE(fallback.name.empty());
    EXPECT_EQ(fallback.hours_west, 6);
}

TEST(CivilZone, OffsetTexts) {
    EXPECT_EQ(offset_text(19800), "+5:30");
    EXPECT_EQ(offset_text(20700), "+5:45");
    EXPECT_EQ(offset_text(-12600), "-3:30");
    EXPECT_EQ(offset_text(3600), "+1");
    EXPECT_EQ(offset_text(0), "+0");
    EXPECT_EQ(offset_text(-36000), "-10");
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
        {DST_US, 0, 7, 4, 1992, 23, 30, 0, 7, 5, 1992, 0, 0.5},
        // The switch of 5 April 1992 at 2:00 local standard time (8:00 GMT).
        {DST_US, 6, 4, 5, 1992, 6, 0, 0, 4, 5, 1992, 0, 0.0},
        {DST_US, 6, 4, 5, 1992, 7, 59, 0, 4, 5, 1992, 1, 1.0 + 59 / 60.0},
        {DST_US, 6, 4, 5, 1992, 8, 0, 0, 4, 5, 1992, 3, 3.0},
        // Two-digit years are 1900 and more.
        {DST_US, 6, 7, 5, 92, 1, 30, 0, 7, 4, 1992, 20, 20.5},
    };
    for (const auto& c : cases) {
        LocalDate local;
        const CivilTime gmt{static_cast<int16_t>(c.month), static_cast<int16_t>(c.day),
                            static_cast<int16_t>(c.year), static_cast<int16_t>(c.hour),
                            static_cast<int16_t>(c.minute), static_cast<int16_t>(c.second)};
        double hours = gmt_to_local(local, gmt, whole_hour_zone(c.zone, c.rule));
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << "/" << c.year << " "
                                        << c.hour << "h zone " << c.zone);
        EXPECT_EQ(local.month, c.l_month);
        EXPECT_EQ(local.day, c.l_day);
        EXPECT_EQ(local.year, c.l_year);
        EXPECT_EQ(local.hour, c.l_hour);
        EXPECT_EQ(local.minute, c.minute);
        EXPECT_NEAR(hours, c.hours, 1e-12);
    }
}

// Local times the switches skip or double, as the Time form and a frozen
// clock give them: read with the offset in force before the switch.
TEST(Clock, SkippedAndDoubledLocalTimes) {
    const struct {
        const char* zone_name; int zone; DstRule rule;
        int l_month, l_day, l_year, l_hour, l_minute;
        int month, day, year, hour, minute;
    } cases[] = {
        {"", 6, DST_US, 3, 10, 2024, 2, 30, 3, 10, 2024, 8, 30},    // skipped: standard time
        {"", 6, DST_US, 3, 10, 2024, 3, 30, 3, 10, 2024, 8, 30},    // the same moment
        {"", 6, DST_US, 11, 3, 2024, 1, 30, 11, 3, 2024, 6, 30},    // doubled: daylight time
        {"", 6, DST_US, 11, 3, 2024, 2, 30, 11, 3, 2024, 8, 30},
        {"", -1, DST_EUROPEAN, 3, 31, 2024, 2, 30, 3, 31, 2024, 1, 30},
        {"", -1, DST_EUROPEAN, 10, 27, 2024, 2, 30, 10, 27, 2024, 0, 30},
        {"", 0, DST_EUROPEAN, 3, 31, 2024, 1, 30, 3, 31, 2024, 1, 30},
        {"", -10, DST_AUSTRALIAN, 10, 6, 2024, 2, 30, 10, 5, 2024, 16, 30},
        {"", -10, DST_AUSTRALIAN, 4, 7, 2024, 2, 30, 4, 6, 2024, 15, 30},
        {"America/St_Johns", 6, DST_US, 3, 10, 2024, 2, 30, 3, 10, 2024, 6, 0},
        {"America/St_Johns", 6, DST_US, 11, 3, 2024, 1, 30, 11, 3, 2024, 4, 0},
        {"", 6, DST_DISABLED, 3, 10, 2024, 2, 30, 3, 10, 2024, 8, 30},
    };
    for (const auto& c : cases) {
        bool known = false;
        const CivilZone zone = civil_zone_of(c.zone, c.rule, c.zone_name, &known);
        ASSERT_EQ(known, c.zone_name[0] != '\0');
        SCOPED_TRACE(testing::Message() << c.zone_name << " zone " << c.zone << " " << c.l_month
                                        << "/" << c.l_day << " " << c.l_hour << ":" << c.l_minute);
        const CivilTime expected{static_cast<int16_t>(c.month), static_cast<int16_t>(c.day),
                                 static_cast<int16_t>(c.year), static_cast<int16_t>(c.hour),
                                 static_cast<int16_t>(c.minute), 17};
        CivilTime gmt{1, 1, 2000, 0, 0, 17};
        local_to_gmt({static_cast<int16_t>(c.l_month), static_cast<int16_t>(c.l_day),
                      static_cast<int16_t>(c.l_year), static_cast<int16_t>(c.l_hour),
                      static_cast<int16_t>(c.l_minute)},
                     gmt, zone);
        EXPECT_EQ(seconds_of(gmt), seconds_of(expected));
        // A frozen clock showing that local time.
        char clock[32];
        std::snprintf(clock, sizeof clock, "%04d-%02d-%02d %02d:%02d:17", c.l_year, c.l_month,
                      c.l_day, c.l_hour, c.l_minute);
        pc::WallClock frozen{};
        ASSERT_TRUE(pc::parse_clock_text(clock, frozen));
        pc::freeze_wall_clock(frozen);
        CivilTime read{};
        read_clock_gmt(read, zone);
        EXPECT_EQ(seconds_of(read), seconds_of(expected));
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
        {DST_AUSTRALIAN, -10, "2025-01-01 12:00:00", 1, 1, 2025, 1, 0, 0, 1.0},
        {DST_EUROPEAN, -1, "2025-10-01 12:00:00", 10, 1, 2025, 10, 0, 0, 10.0},
    };
    for (const auto& c : cases) {
        const CivilZone zone = whole_hour_zone(c.zone, c.rule);
        pc::WallClock frozen{};
        ASSERT_TRUE(pc::parse_clock_text(c.clock, frozen));
        pc::freeze_wall_clock(frozen);
        CivilTime gmt{};
        double hours = read_clock_gmt(gmt, zone);
        SCOPED_TRACE(c.clock);
        EXPECT_EQ(gmt.month, c.month);
        EXPECT_EQ(gmt.day, c.day);
        EXPECT_EQ(gmt.year, c.year);
        EXPECT_EQ(gmt.hour, c.hour);
        EXPECT_EQ(gmt.minute, c.minute);
        EXPECT_EQ(gmt.second, c.second);
        EXPECT_NEAR(hours, c.hours, 1e-12);
        // And back: the local time shown is the clock's.
        LocalDate local;
        gmt_to_local(local, gmt, zone);
        int cy, cmo, cd, ch, cmi;
        std::sscanf(c.clock, "%d-%d-%d %d:%d", &cy, &cmo, &cd, &ch, &cmi);
        EXPECT_EQ(local.month, cmo);
        EXPECT_EQ(local.day, cd);
        EXPECT_EQ(local.year, cy);
        EXPECT_EQ(local.hour, ch);
        EXPECT_EQ(local.minute, cmi);
    }
}

}  // namespace
