#include "sky/sky_map_window.h"

#include <cmath>
#include <initializer_list>

#include "ephemeris/angles.h"
#include "services/menu_setup.h"

MapWindow sky_map_window = {0.0, 0.0, 0.0, 0.0};
bool full_map_view = false;
MapWindow saved_map_window = {0.0, 0.0, 0.0, 0.0};

namespace {
double below_24(double ra) { return ra >= 24.0 ? ra - 24.0 : ra; }
double not_negative(double ra) { return ra < 0.0 ? ra + 24.0 : ra; }
}  // namespace

double map_width_hours(const MapWindow& w) {
    return w.left_ra > w.right_ra ? w.left_ra - w.right_ra : w.left_ra + 24.0 - w.right_ra;
}

void pan_map_left(MapWindow& w) {
    const double step = map_width_hours(w) / 5.0;
    w.left_ra = below_24(w.left_ra + step);
    w.right_ra = below_24(w.right_ra + step);
}

void pan_map_right(MapWindow& w) {
    const double step = map_width_hours(w) / 5.0;
    w.left_ra = not_negative(w.left_ra - step);
    w.right_ra = not_negative(w.right_ra - step);
}

// Past a pole the window is pulled back by whole degrees only, so its edge
// may stay up to one degree beyond it.
void pan_map_up(MapWindow& w) {
    const double d = (w.top_dec - w.bottom_dec) / 5.0;
    w.top_dec += d;
    w.bottom_dec += d;
    if (w.top_dec >= 90.0) {
        const double k = std::trunc(w.top_dec - 90.0);
        w.top_dec -= k;
        w.bottom_dec -= k;
    }
}

void pan_map_down(MapWindow& w) {
    const double d = (w.top_dec - w.bottom_dec) / 5.0;
    w.top_dec -= d;
    w.bottom_dec -= d;
    if (w.bottom_dec <= -90.0) {
        const double k = std::trunc(w.bottom_dec + 90.0);
        w.top_dec -= k;
        w.bottom_dec -= k;
    }
}

bool zoom_map_in(MapWindow& w) {
    if (std::fabs(w.top_dec - w.bottom_dec) <= 0.5) return false;
    const double d = 0.1 * (w.top_dec - w.bottom_dec);
    const double e = 0.1 * map_width_hours(w);
    w.top_dec -= d;
    w.bottom_dec += d;
    w.left_ra = not_negative(w.left_ra - e);
    w.right_ra = below_24(w.right_ra + e);
    return true;
}

bool zoom_map_out(MapWindow& w) {
    const double d = 0.1 * (w.top_dec - w.bottom_dec);
    if (!(std::fabs(w.top_dec - w.bottom_dec) < 180.0 && w.top_dec + d <= 90.0 &&
          w.bottom_dec - d >= -90.0))
        return false;
    const double e = 0.1 * map_width_hours(w);
    w.top_dec += d;
    w.bottom_dec -= d;
    w.left_ra = below_24(w.left_ra + e);
    w.right_ra = not_negative(w.right_ra - e);
    return true;
}

void toggle_full_map_view(MapWindow& w, double aspect) {
    if (!full_map_view) {
        saved_map_window = w;
        w = {23.99, 0.0, 180.0 / aspect, -180.0 / aspect};
    } else {
        w = saved_map_window;
    }
    full_map_view = !full_map_view;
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

void map_window_from_setup(double aspect) {
    MapWindow& window = sky_map_window;
    const double c = setup.map_ra_hours + setup.map_ra_minutes / 60.0;
    double d = setup.map_dec_degrees + setup.map_dec_minutes / 60.0;
    if (setup.map_dec_sign == '-') d = -d;
    const double w = setup.map_width_hours + setup.map_width_minutes / 60.0;
    const double h = 15.0 * w / aspect;
    window.left_ra = reduce_range(c + w / 2.0, 24.0);
    window.right_ra = reduce_range(c - w / 2.0 + 24.0, 24.0);
    window.top_dec = d + h / 2.0;
    window.bottom_dec = d - h / 2.0;
}

void map_window_to_setup() {
    const MapWindow& window = sky_map_window;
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
        setup.map_dec_sign = '-';
        d = -d;
    } else {
        setup.map_dec_sign = '+';
    }
    split_minutes(c, setup.map_ra_hours, setup.map_ra_minutes);
    if (setup.map_ra_hours >= 24) setup.map_ra_hours -= 24;   // 24h 00m is 0h 00m
    split_minutes(d, setup.map_dec_degrees, setup.map_dec_minutes);
    split_minutes(w, setup.map_width_hours, setup.map_width_minutes);
}
