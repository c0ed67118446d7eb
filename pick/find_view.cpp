#include "pick/find_view.h"

bool horizon_view_contains(double az, double view_azimuth, double half_width) {
    double hi = view_azimuth + half_width;
    if (hi >= 360.0) hi -= 360.0;
    double lo = view_azimuth - half_width;
    if (lo < 0.0) lo += 360.0;
    if (hi > lo) return lo < az && az < hi;
    return az < hi || az > lo;
}

bool map_contains(double ra, double dec, double left_ra, double right_ra, double top_dec,
                  double bottom_dec) {
    if (!(bottom_dec < dec && dec < top_dec)) return false;
    if (left_ra >= right_ra) return right_ra <= ra && ra <= left_ra;
    return ra > right_ra || ra < left_ra;
}

void recentre_map(double ra, double dec, double& left_ra, double& right_ra, double& top_dec,
                  double& bottom_dec) {
    const double h = top_dec - bottom_dec;
    const double w = left_ra > right_ra ? left_ra - right_ra : 24.0 - right_ra + left_ra;
    top_dec = dec + h / 2.0;
    bottom_dec = dec - h / 2.0;
    left_ra = ra + w / 2.0;
    right_ra = ra - w / 2.0;
    if (left_ra >= 24.0) left_ra -= 24.0;
    if (right_ra < 0.0) right_ra += 24.0;
}
