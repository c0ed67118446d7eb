// Geometric rise and set times and the per-body evaluation of the table.
#include "ephemeris/rise_set.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/math_error.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun_planets.h"
#include "timecal/calendar.h"

void rise_set_times(double ra, double dec, double latitude, double longitude,
                    DayNumber day_number, double& rise, double& set) {
    double c = -std::tan(latitude * RAD_PER_DEG) * std::tan(dec * RAD_PER_DEG);
    if (c > 1.0) {
        rise = set = NEVER_RISES;
        return;
    }
    if (c < -1.0) {
        rise = set = NEVER_SETS;
        return;
    }
    double h = guarded_acos(c) * DEG_PER_RAD / 15.0;
    double lst_rise = reduce_range(24.0 + ra - h, 24.0);
    double lst_set = reduce_range(ra + h, 24.0);
    rise = gmt_of_gst(gst_of_lst(lst_rise, longitude), day_number);
    set = gmt_of_gst(gst_of_lst(lst_set, longitude), day_number);
}

RiseSet body_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                      double latitude, double longitude, double local_hours) {
    RiseSet result;
    // Hours from local clock time to GMT, 0..24 with 24 taken as 0, so that an
    // observer on GMT evaluates his own date: the offset of the date's noon.
    const int16_t noon_hour = 12;
    const CivilTime noon = gmt_of_local(zone, {static_cast<int16_t>(month), static_cast<int16_t>(day),
                                               static_cast<int16_t>(year), noon_hour, 0, 0});
    double z = reduce_range(-civil_offset_at(zone, noon).seconds_east / 3600.0 + 24.0, 24.0);
    if (z >= 24.0) z -= 24.0;

    const int16_t m = static_cast<int16_t>(month), y = static_cast<int16_t>(year);
    DayNumber d0 = day_number_of(m, static_cast<int16_t>(day), y, 0, 0, 0);
    DayNumber dg = z == 0.0 ? d0 : day_number_of(m, static_cast<int16_t>(day + 1), y, 0, 0, 0);

    double lam = 0.0, beta = 0.0;
    if (body == BODY_SUN) {
        sun_position(d0, lam, beta);
    } else if (body == BODY_MOON) {
        double elongation;
        moon_position(dg, lam, beta, elongation);
    } else {
        double phase, height;
        planet_position(body, d0, lam, beta, phase, height);
    }
    double ra, dec;
    ecliptic_to_equatorial(lam, beta, ra, dec);

    double r, s;
    rise_set_times(ra, dec, latitude, longitude, dg, r, s);
    if (r < -99.0) {
        result.kind = RISE_SET_NEVER_RISES;
        result.rise = result.set = r;
        result.time_up = 0.0;
        return result;
    }
    if (r > 99.0) {
        result.kind = RISE_SET_NEVER_SETS;
        result.rise = result.set = r;
        result.time_up = 24.0;
        return result;
    }
    double allowance = body == BODY_SUN ? SUN_RISE_SET_ALLOWANCE : 0.0;
    double rise = reduce_range(r - z - allowance + 24.0, 24.0);
    double set = reduce_range(s - z + allowance + 24.0, 24.0);
    result.kind = RISE_SET_NORMAL;
    result.rise = rise;
    result.set = set;
    result.time_up = set > rise ? set - rise : 24.0 - rise + set;
    if (set > rise)
        result.up_now = rise < local_hours && local_hours < set;
    else if (rise > set)
        result.up_now = local_hours > rise || local_hours < set;
    else
        result.up_now = false;
    return result;
}
