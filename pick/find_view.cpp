#include "pick/find_view.h"

bool horizon_view_contains(double az, double view_azimuth, double half_width) {
    double hi = view_azimuth + half_width;
    if (hi >= 360.0) hi -= 360.0;
    double lo = view_azimuth - half_width;
    if (lo < 0.0) lo += 360.0;
    if (hi > lo) return lo < az && az < hi;
    return az < hi || az > lo;
}

bool map_contains(double ra, double dec, const MapWindow& window) {
    if (!(window.bottom_dec < dec && dec < window.top_dec)) return false;
    if (window.left_ra >= window.right_ra) return window.right_ra <= ra && ra <= window.left_ra;
    return ra > window.right_ra || ra < window.left_ra;
}

void recentre_map(double ra, double dec, MapWindow& window) {
    double &left_ra = window.left_ra, &right_ra = window.right_ra;
    double &top_dec = window.top_dec, &bottom_dec = window.bottom_dec;
    const double h = top_dec - bottom_dec;
    const double w = left_ra > right_ra ? left_ra - right_ra : 24.0 - right_ra + left_ra;
    top_dec = dec + h / 2.0;
    bottom_dec = dec - h / 2.0;
    left_ra = ra + w / 2.0;
    right_ra = ra - w / 2.0;
    if (left_ra >= 24.0) left_ra -= 24.0;
    if (right_ra < 0.0) right_ra += 24.0;
}
