#include "ephemeris/displayed_moment.h"

#include "ephemeris/angles.h"
#include "ephemeris/ephemeris.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"

DisplayedMoment displayed_moment_of(const Ephemeris& ephemeris, const CivilTime& gmt,
                                    const CivilZone& zone, double longitude) {
    DisplayedMoment m{};
    m.gmt = gmt;
    m.gmt_hours = hours_of_day(gmt.hour, gmt.minute, gmt.second);
    m.day_number = day_number_of(gmt.month, gmt.day, gmt.year, gmt.hour, gmt.minute, gmt.second);
    m.local_hours = gmt_to_local(m.local, gmt, zone);
    m.dst = is_dst_at(zone, gmt);
    m.sidereal_hours = local_sidereal_time(
        ephemeris.greenwich_sidereal_time(m.gmt_hours, m.day_number), longitude);
    return m;
}
