#include "timecal/clock_dst.h"

#include "platform/pc_system.h"
#include "timecal/calendar.h"

const char* const DST_RULE_CAPTIONS[4] = {
    "U.S. Daylight Savings Time Correction", "European Daylight Savings Time Correction",
    "Australian Daylight Savings Time Correction", "Daylight Savings Time Correction DISABLED"};
const char* const DST_RULE_NAMES[4] = {"U.S.A.", "European", "Australian", "DISABLED"};

bool is_dst_at(const CivilZone& zone, const CivilTime& gmt) { return civil_offset_at(zone, gmt).dst; }

double gmt_to_local(LocalDate& local, const CivilTime& gmt, const CivilZone& zone) {
    const CivilTime l = local_of_gmt(zone, gmt);
    local = {l.month, l.day, l.year, l.hour, l.minute};
    return hours_of_day(l.hour, l.minute, l.second);
}

void local_to_gmt(const LocalDate& local, CivilTime& gmt, const CivilZone& zone) {
    const CivilTime g =
        gmt_of_local(zone, {local.month, local.day, local.year, local.hour, local.minute, gmt.second});
    gmt = {g.month, g.day, g.year, g.hour, g.minute, gmt.second};
}

double read_clock_gmt(CivilTime& gmt, const CivilZone& zone) {
    // The system knows universal time whatever its own zone: the observer's
    // local time is derived from it (gmt_to_local) with the observer's zone
    // and rule, never the machine's.
    pc::WallClock utc;
    if (pc::universal_clock(utc)) {
        gmt = {static_cast<int16_t>(utc.month), static_cast<int16_t>(utc.day),
               static_cast<int16_t>(utc.year),  static_cast<int16_t>(utc.hour),
               static_cast<int16_t>(utc.minute), static_cast<int16_t>(utc.second)};
    } else {
        // A frozen clock is the observer's local civil time, as a DOS PC's clock was.
        const pc::WallClock now = pc::wall_clock();
        gmt = gmt_of_local(zone, {static_cast<int16_t>(now.month), static_cast<int16_t>(now.day),
                                  static_cast<int16_t>(now.year), static_cast<int16_t>(now.hour),
                                  static_cast<int16_t>(now.minute), static_cast<int16_t>(now.second)});
    }
    return hours_of_day(gmt.hour, gmt.minute, gmt.second);
}
