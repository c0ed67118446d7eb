#include "timecal/clock_dst.h"

#include "platform/pc_system.h"
#include "timecal/calendar.h"

const char* const DST_RULE_CAPTIONS[4] = {
    "U.S. Daylight Savings Time Correction", "European Daylight Savings Time Correction",
    "Australian Daylight Savings Time Correction", "Daylight Savings Time Correction DISABLED"};
const char* const DST_RULE_NAMES[4] = {"U.S.A.", "European", "Australian", "DISABLED"};

static int first_sunday(int month, int year) { return 8 - day_of_week(month, 7, year); }

static int last_sunday(int month, int year) {
    int last = DAYS_IN_MONTH[month];
    return last - day_of_week(month, last, year) + 1;
}

int is_dst_date(DstRule rule, int month, int day, int year) {
    year = full_year(year);
    if (rule == DST_DISABLED || year < DST_FIRST_YEAR) return 0;
    if (rule != DST_US && rule != DST_EUROPEAN && rule != DST_AUSTRALIAN) return 0;
    const bool southern = rule == DST_AUSTRALIAN;
    const int start = rule == DST_US ? 4 : 3;
    const int end = rule == DST_EUROPEAN ? 9 : 10;
    if (month < start || month > end) return southern ? 1 : 0;
    if (month > start && month < end) return southern ? 0 : 1;
    if (month == start) {
        switch (rule) {
            case DST_US: return day >= first_sunday(4, year) ? 1 : 0;
            case DST_EUROPEAN: return day >= last_sunday(3, year) ? 1 : 0;
            default: return day < first_sunday(3, year) ? 1 : 0;
        }
    }
    // The end month.
    switch (rule) {
        case DST_US: return day < last_sunday(10, year) ? 1 : 0;
        case DST_EUROPEAN: return day < last_sunday(9, year) ? 1 : 0;
        default: return day >= last_sunday(10, year) ? 1 : 0;
    }
}

double gmt_to_local(LocalDate& local, const CivilTime& gmt, const TimeZone& zone) {
    int16_t m = gmt.month, d = gmt.day, y = gmt.year, h = static_cast<int16_t>(gmt.hour - zone.hours);
    carry_civil_time(h, d, m, y);
    // The daylight test is made on the local standard-time date.
    if (is_dst_date(zone.dst_rule, m, d, y)) {
        h += 1;
        carry_civil_time(h, d, m, y);
    }
    local = {m, d, y, h};
    return hours_of_day(h, gmt.minute, gmt.second);
}

void local_to_gmt(const LocalDate& local, CivilTime& gmt, const TimeZone& zone) {
    int16_t m = local.month, d = local.day, y = local.year;
    int16_t h = static_cast<int16_t>(local.hour + zone.hours);
    carry_civil_time(h, d, m, y);
    // Here the daylight test is made on the local date as given.
    if (is_dst_date(zone.dst_rule, local.month, local.day, local.year)) {
        h -= 1;
        carry_civil_time(h, d, m, y);
    }
    gmt.month = m;
    gmt.day = d;
    gmt.year = y;
    gmt.hour = h;
}

double read_clock_gmt(CivilTime& gmt, const TimeZone& zone) {
    // The system knows universal time whatever its own zone: the observer's
    // local time is derived from it (gmt_to_local) with the observer's zone
    // and rule, never the machine's.
    pc::WallClock utc;
    if (pc::universal_clock(utc)) {
        gmt = {static_cast<int16_t>(utc.month), static_cast<int16_t>(utc.day),
               static_cast<int16_t>(utc.year),  static_cast<int16_t>(utc.hour),
               static_cast<int16_t>(utc.minute), static_cast<int16_t>(utc.second)};
        return hours_of_day(gmt.hour, gmt.minute, gmt.second);
    }
    // A frozen clock is the observer's local civil time, as a DOS PC's clock was.
    const pc::WallClock now = pc::wall_clock();
    int16_t m = static_cast<int16_t>(now.month), d = static_cast<int16_t>(now.day);
    int16_t y = static_cast<int16_t>(now.year), h = static_cast<int16_t>(now.hour + zone.hours);
    const int16_t mi = static_cast<int16_t>(now.minute), s = static_cast<int16_t>(now.second);
    carry_civil_time(h, d, m, y);
    // The clock shows daylight time while daylight saving holds on its date.
    LocalDate local;
    gmt_to_local(local, {m, d, y, h, mi, s}, zone);
    if (is_dst_date(zone.dst_rule, local.month, local.day, local.year)) {
        h -= 1;
        carry_civil_time(h, d, m, y);
    }
    gmt = {m, d, y, h, mi, s};
    return hours_of_day(h, mi, s);
}
