#include "sky/sky_map_window.h"

#include <cmath>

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

void toggle_full_map_view(MapWindow& w, FullMapView& full, double aspect) {
    if (!full.on) {
        full.saved = w;
        w = {23.99, 0.0, 180.0 / aspect, -180.0 / aspect};
    } else {
        w = full.saved;
    }
    full.on = !full.on;
}

