#include "menus/menu_setup.h"

#include <cmath>
#include <initializer_list>

#include "ephemeris/angles.h"

CivilZone zone_of(const MenuSetup& settings) {
    return civil_zone_of(settings.time_zone, settings.dst_rule, settings.zone_name);
}

namespace {
// A non-negative value in hours or degrees as whole units and minutes. The
// window comes back from the display as sums of sixtieths, which doubles
// hold a hair below the exact minute: that hair must not cost a minute.
void split_minutes(double value, int16_t& whole, int16_t& minutes) {
    const long total = static_cast<long>(std::trunc(value * 60.0 + 1e-6));
    whole = static_cast<int16_t>(total / 60);
    minutes = static_cast<int16_t>(total % 60);
}
}  // namespace

MapWindow map_window_from_setup(const MenuSetup& settings, double aspect) {
    MapWindow window;
    const double c = settings.map_ra_hours + settings.map_ra_minutes / 60.0;
    double d = settings.map_dec_degrees + settings.map_dec_minutes / 60.0;
    if (settings.map_dec_sign == '-') d = -d;
    const double w = settings.map_width_hours + settings.map_width_minutes / 60.0;
    const double h = 15.0 * w / aspect;
    window.left_ra = reduce_range(c + w / 2.0, 24.0);
    window.right_ra = reduce_range(c - w / 2.0 + 24.0, 24.0);
    window.top_dec = d + h / 2.0;
    window.bottom_dec = d - h / 2.0;
    return window;
}

void map_window_to_setup(const MapWindow& window, MenuSetup& settings) {
    // A window that is no numbers leaves the settings as they were.
    for (double edge : {window.left_ra, window.right_ra, window.top_dec, window.bottom_dec})
        if (!std::isfinite(edge)) return;
    double c, w;
    if (window.left_ra > window.right_ra) {
        c = (window.left_ra + window.right_ra) / 2.0;
        w = window.left_ra - window.right_ra;
    } else {   // the window straddles 0h
        c = (window.left_ra + 24.0 + window.right_ra) / 2.0;
        w = 24.0 - (window.right_ra - window.left_ra);
    }
    c = reduce_range(c, 24.0);
    w = reduce_range(w, 24.0);
    double d = (window.top_dec + window.bottom_dec) / 2.0;
    if (d < 0.0) {
        settings.map_dec_sign = '-';
        d = -d;
    } else {
        settings.map_dec_sign = '+';
    }
    split_minutes(c, settings.map_ra_hours, settings.map_ra_minutes);
    if (settings.map_ra_hours >= 24) settings.map_ra_hours -= 24;   // 24h 00m is 0h 00m
    split_minutes(d, settings.map_dec_degrees, settings.map_dec_minutes);
    split_minutes(w, settings.map_width_hours, settings.map_width_minutes);
}
