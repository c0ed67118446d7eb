#include "pick/pick_search.h"

#include <cmath>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/math_error.h"
#include "ephemeris/sun_planets.h"
#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"
#include "sky/projections.h"

namespace {
constexpr uint8_t UNDRAWN_CLASS = 14;

// Keeps the accepted candidate with the smallest distance; of equal ones the first.
bool better(double distance, double best) { return distance < PICK_LIMIT && distance < best; }
}  // namespace

int16_t screen_to_horizon(int16_t x, int16_t y, double horizon_azimuth, double& alt, double& az) {
    const int w = pc::gr_max_x(), h = pc::gr_max_y();
    const double u = static_cast<double>(x - w / 2) / ((w - 20) / 2);
    const double v = static_cast<double>(h - y - 30) / (h - 40);
    if (v < -1.0 || v > 1.0) return -1;
    alt = std::asin(v) * DEG_PER_RAD;
    if (alt < 0.0) return -1;
    const double c = std::cos(alt * RAD_PER_DEG);
    if (c <= 0.0) {   // the zenith itself: only the centre column reaches it
        if (u != 0.0) return -1;
        az = horizon_azimuth;
        return 0;
    }
    const double s = u / c;
    if (s < -1.0 || s > 1.0) return -1;
    az = horizon_azimuth + std::asin(s) * DEG_PER_RAD;
    return 0;
}

int16_t screen_to_zenith(int16_t x, int16_t y, double zenith_angle, double& alt, double& az) {
    const double w = pc::gr_max_x(), h = pc::gr_max_y();
    const double sx = -2.0 * (x - w / 2.0) / (h * screen_aspect() - 40.0);
    const double sy = 2.0 * (y - h / 2.0) / (h - 40.0);
    const double rho = std::sqrt(sx * sx + sy * sy);
    if (rho > 1.0) return -1;
    az = rho > 0.0 ? std::atan2(sx, -sy) * DEG_PER_RAD : 0.0;
    if (az < 0.0) az += 360.0;
    alt = fast_acos(rho * std::cos(zenith_angle * RAD_PER_DEG)) * DEG_PER_RAD;
    return 0;
}

int16_t screen_to_sky_map(int16_t x, int16_t y, const MapWindow& window, double& ra,
                          double& dec) {
    const int w = pc::gr_max_x(), h = pc::gr_max_y();
    const double m = MAP_MARGIN * w;
    if (!(x > m && x < w - m && y > 10 && y < h - 30)) return -1;
    const int k = static_cast<int>(x - m);
    const double left =
        window.left_ra < window.right_ra ? window.left_ra + 24.0 : window.left_ra;
    ra = left - k / (w - 2.0 * m) * (left - window.right_ra);
    if (ra >= 24.0) ra -= 24.0;
    dec = window.top_dec -
          static_cast<double>(y - 10) / (h - 40) * (window.top_dec - window.bottom_dec);
    return 0;
}

int16_t screen_to_orbit_plane(int16_t x, int16_t y, int16_t orbit_scale, double& longitude,
                              double& radius) {
    const double w = pc::gr_max_x(), h = pc::gr_max_y();
    const double s = h / (orbit_scale > 0 ? orbit_scale : 1);
    const double px = (x - w / 2.0) / s, py = ((h - y) - h / 2.0) / s;
    radius = std::sqrt(px * px + py * py);
    if (radius == 0.0) {   // on the Sun: no direction
        longitude = 0.0;
        return 0;
    }
    longitude = fast_acos(px / radius) * DEG_PER_RAD;
    if (py < 0.0) longitude = 360.0 - longitude;
    return 0;
}

double sky_pick_distance(double ra0, double dec0, double ra, double dec) {
    if (dec0 > 85.0) return (std::fabs(ra - ra0) + std::fabs(dec - dec0)) / 3.0;
    return 7.5 * std::fabs(ra - ra0) + std::fabs(dec - dec0);
}

double orbit_pick_distance(double longitude0, double radius0, double longitude, double radius,
                           int16_t orbit_scale) {
    const double scale = orbit_scale > 0 ? orbit_scale : 1;
    return (std::fabs(longitude - longitude0) + std::fabs(radius - radius0) * 360.0 / scale) / 3.0;
}

int16_t choose_candidate(bool star, double star_distance, bool body, double body_distance,
                         bool comet, double comet_distance) {
    if (!star && !body && !comet) return 0;
    if (!star) star_distance = NOT_FOUND;
    if (!body) body_distance = NOT_FOUND;
    if (!comet) comet_distance = NOT_FOUND;
    if (star && body_distance >= star_distance && comet_distance >= star_distance) return 1;
    if (body && body_distance < comet_distance) return 2;
    return 3;
}

StarRecord* nearest_star(const StarList* head, double ra, double dec, double& distance) {
    distance = NOT_FOUND;
    StarRecord* chosen = nullptr;
    for (StarRecord* s = head ? head->next : nullptr; s; s = s->next) {
        if (s->star_class == UNDRAWN_CLASS) continue;
        const double d = sky_pick_distance(ra, dec, star_ra_hours(*s), star_dec_degrees(*s));
        if (better(d, distance)) {
            distance = d;
            chosen = s;
        }
    }
    return chosen;
}


namespace {
// Geocentric ecliptic position and phase value of a body seen from the Earth.
void body_sky_position(const Ephemeris& ephemeris, const Observer& observer, int body,
                       DayNumber day_number, double& ra, double& dec, double& phase) {
    ephemeris.body_sky_place(body, observer, day_number, ra, dec, phase);
    if (body == BODY_SUN) phase = 180.0;
}
}  // namespace

int16_t nearest_body(const Ephemeris& ephemeris, const Observer& observer, const int16_t* body_on,
                     DayNumber day_number, double ra, double dec, double& distance,
                     PickPosition& body_data) {
    distance = NOT_FOUND;
    int16_t chosen = -1;
    for (int body = BODY_SUN; body <= BODY_MOON; ++body) {
        if (body == BODY_EARTH || !body_on || !body_on[body]) continue;
        double r, d, phase;
        body_sky_position(ephemeris, observer, body, day_number, r, d, phase);
        const double dist = sky_pick_distance(ra, dec, r, d);
        if (better(dist, distance)) {
            distance = dist;
            chosen = static_cast<int16_t>(body);
            body_data = PickPosition{};
            body_data.ra = r;
            body_data.dec = d;
            body_data.phase = phase;
            body_data.kind = chosen;
        }
    }
    return chosen;
}

CometRecord* nearest_comet(const Ephemeris& ephemeris, const Observer& observer,
                           CometRecord* comets, double ra, double dec, DayNumber day_number,
                           double& distance, PickPosition& comet_data) {
    distance = NOT_FOUND;
    CometRecord* chosen = nullptr;
    for (CometRecord* c = comets; c; c = c->next) {
        double r, d;
        ephemeris.comet_sky_place(*c, observer, day_number, r, d);
        const double dist = sky_pick_distance(ra, dec, r, d);
        if (better(dist, distance)) {
            distance = dist;
            chosen = c;
            comet_data = PickPosition{};
            comet_data.ra = r;
            comet_data.dec = d;
            comet_data.kind = c->comet_kind;
        }
    }
    return chosen;
}

int16_t nearest_orbit_body(const Ephemeris& ephemeris, const Observer& observer,
                           const int16_t* body_on, int16_t orbit_scale, DayNumber day_number,
                           double longitude, double radius, double& distance,
                           PickPosition& body_data) {
    distance = NOT_FOUND;
    int16_t chosen = -1;
    double chosen_lon = 0, chosen_r = 0;
    for (int body = BODY_SUN; body <= BODY_PLUTO; ++body) {
        if (!body_on || !body_on[body]) continue;
        // The Sun sits at radius 0, where every longitude is the same point:
        // only the radius tells how far the pick point is from it.
        double lon = longitude, r = 0.0;
        if (body != BODY_SUN) ephemeris.body_orbit_place(body, day_number, lon, r);
        const double dist = orbit_pick_distance(longitude, radius, lon, r, orbit_scale);
        if (better(dist, distance)) {
            distance = dist;
            chosen = static_cast<int16_t>(body);
            chosen_lon = body == BODY_SUN ? 0.0 : lon;
            chosen_r = r;
        }
    }
    if (chosen < 0) return -1;
    body_data = PickPosition{};
    body_data.kind = chosen;
    body_data.orbit_longitude = chosen_lon;
    body_data.orbit_radius = chosen_r;
    if (chosen == BODY_EARTH) {
        body_data.ra = body_data.dec = body_data.phase = 0.0;
    } else if (chosen == BODY_SUN) {
        ecliptic_to_equatorial(0.0, 0.0, body_data.ra, body_data.dec);
        body_data.phase = 180.0;
    } else {
        body_sky_position(ephemeris, observer, chosen, day_number, body_data.ra, body_data.dec,
                          body_data.phase);
    }
    return chosen;
}

CometRecord* nearest_orbit_comet(const Ephemeris& ephemeris, const Observer& observer,
                                 CometRecord* comets, int16_t orbit_scale, double longitude,
                                 double radius, DayNumber day_number, double& distance,
                                 PickPosition& comet_data) {
    distance = NOT_FOUND;
    CometRecord* chosen = nullptr;
    double chosen_lon = 0, chosen_r = 0;
    for (CometRecord* c = comets; c; c = c->next) {
        double lon, r, height;
        ephemeris.comet_orbit_place(*c, day_number, lon, r, height);
        const double dist = orbit_pick_distance(longitude, radius, lon, r, orbit_scale);
        if (better(dist, distance)) {
            distance = dist;
            chosen = c;
            chosen_lon = lon;
            chosen_r = r;
        }
    }
    if (!chosen) return nullptr;
    comet_data = PickPosition{};
    comet_data.kind = chosen->comet_kind;
    comet_data.orbit_longitude = chosen_lon;
    comet_data.orbit_radius = chosen_r;
    ephemeris.comet_sky_place(*chosen, observer, day_number, comet_data.ra, comet_data.dec);
    return chosen;
}
