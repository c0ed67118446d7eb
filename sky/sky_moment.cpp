#include "sky/sky_moment.h"

#include "ephemeris/angles.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"

SkyMoment sky_moment_of(const CivilTime& gmt, int zone, double longitude) {
    SkyMoment m{};
    m.gmt_hours = hours_of_day(gmt.hour, gmt.minute, gmt.second);
    m.day_number = day_number_of(gmt.month, gmt.day, gmt.year, gmt.hour, gmt.minute, gmt.second);
    m.local_hours = gmt_to_local(m.local_month, m.local_day, m.local_year, m.local_hour, gmt.month,
                                 gmt.day, gmt.year, gmt.hour, gmt.minute, gmt.second, zone);
    m.sidereal_hours =
        local_sidereal_time(greenwich_sidereal_time(m.gmt_hours, m.day_number), longitude);
    return m;
}

double date_line_hours(const SkyMoment& moment, bool sidereal) {
    return sidereal ? -moment.sidereal_hours : moment.local_hours;
}

int date_line_position(bool trails, bool& first_after_redraw) {
    if (!trails) return 2;
    if (first_after_redraw) {
        first_after_redraw = false;
        return 1;
    }
    return 3;
}
