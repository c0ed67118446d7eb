// The ephemeris in use and the places the displays take from it.
#include "ephemeris/sky_places.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/moon.h"
#include "ephemeris/precise_comets.h"
#include "ephemeris/precise_magnitudes.h"
#include "ephemeris/precise_moon.h"
#include "ephemeris/precise_stars.h"
#include "ephemeris/sun_planets.h"

// The comet file's check of each orbit finds its moments in the cache.
static_assert(ORBIT_CHECK_MOMENTS < PRECISE_INSTANTS_KEPT);

namespace {

EphemerisMode mode = EPHEMERIS_CLASSICAL;
Observer observer;

void precise_place(int body, DayNumber d, ApparentPlace& p) {
    const PreciseInstant& instant = precise_instant(d);
    if (body == BODY_MOON)
        precise_moon_place(instant, &observer, p);
    else
        precise_planet_place(body, instant, &observer, p);
}

const StarTransform& star_transform(DayNumber d) {
    static StarTransform transform;
    static DayNumber cached = 0.0;
    static bool filled = false;
    if (!filled || cached != d) {
        make_star_transform(precise_instant(d), CATALOGUE_EQUINOX, transform);
        cached = d;
        filled = true;
    }
    return transform;
}

// A heliocentric GCRS vector in the ecliptic and equinox of the day number:
// longitude (degrees 0..360), distance in the ecliptic plane, height.
void ecliptic_of_date(DayNumber d, const double gcrs[3], double& longitude, double& projected,
                      double& height) {
    static double matrix[3][3];
    static DayNumber cached = 0.0;
    static bool filled = false;
    if (!filled || cached != d) {
        eraEcm06(2451545.0, precise_instant(d).tt, matrix);
        cached = d;
        filled = true;
    }
    double v[3];
    eraRxp(matrix, const_cast<double*>(gcrs), v);
    longitude = eraAnp(std::atan2(v[1], v[0])) * ERFA_DR2D;
    projected = std::hypot(v[0], v[1]);
    height = v[2];
}

void heliocentric_now(int body, DayNumber d, double pos[3]) {
    const PreciseInstant& instant = precise_instant(d);
    if (body == BODY_EARTH) {
        for (int i = 0; i < 3; ++i) pos[i] = instant.earth_helio[0][i];
    } else if (!planet_heliocentric(body, instant.tt, pos)) {
        pos[0] = pos[1] = pos[2] = 0.0;
    }
}

}  // namespace

void set_ephemeris_mode(EphemerisMode m) { mode = m; }
EphemerisMode ephemeris_mode() { return mode; }
bool precise_ephemeris() { return mode == EPHEMERIS_PRECISE; }

void set_ephemeris_observer(double latitude, double longitude) {
    observer.latitude = latitude;
    observer.longitude = longitude;
}

void body_sky_place(int body, DayNumber d, double& ra, double& dec, double& phase) {
    if (mode == EPHEMERIS_PRECISE) {
        ApparentPlace p;
        precise_place(body, d, p);
        ra = p.ra;
        dec = p.dec;
        phase = p.phase;
        return;
    }
    double longitude = 0, latitude = 0, height = 0;
    phase = 0;
    if (body == BODY_SUN)
        sun_position(d, longitude, latitude);
    else if (body == BODY_MOON)
        moon_position(d, longitude, latitude, phase);
    else
        planet_position(body, d, longitude, latitude, phase, height);
    ecliptic_to_equatorial(longitude, latitude, ra, dec);
}

void comet_sky_place(const CometRecord& comet, DayNumber d, double& ra, double& dec) {
    if (mode == EPHEMERIS_PRECISE) {
        ApparentPlace p;
        precise_comet_place(comet, precise_instant(d), &observer, p);
        ra = p.ra;
        dec = p.dec;
        return;
    }
    double longitude, latitude, phase;
    comet_position(comet, d, longitude, latitude, phase);
    ecliptic_to_equatorial(longitude, latitude, ra, dec);
}

void star_sky_place(double ra, double dec, DayNumber d, double& out_ra, double& out_dec) {
    if (mode == EPHEMERIS_PRECISE) {
        star_place(star_transform(d), ra, dec, out_ra, out_dec);
        return;
    }
    out_ra = ra;
    out_dec = dec;
}

void star_catalogue_place(double ra, double dec, DayNumber d, double& out_ra, double& out_dec) {
    if (mode == EPHEMERIS_PRECISE) {
        mean_place(star_transform(d), ra, dec, out_ra, out_dec);
        return;
    }
    out_ra = ra;
    out_dec = dec;
}

double precise_body_magnitude(int body, DayNumber d) {
    if (body == BODY_EARTH) return NO_MAGNITUDE;
    ApparentPlace p;
    precise_place(body, d, p);
    return precise_magnitude(body, p, decimal_year_of_jd(precise_instant(d).tt + 2451545.0));
}

void precise_body_distances(int body, DayNumber d, double& sun_distance, double& earth_distance) {
    if (body == BODY_EARTH) {
        sun_distance = vector_length(precise_instant(d).earth_helio[0]);
        earth_distance = 0.0;
        return;
    }
    ApparentPlace p;
    precise_place(body, d, p);
    sun_distance = p.sun_distance;
    earth_distance = p.distance;
}

double precise_comet_magnitude(const CometRecord& comet, DayNumber d) {
    double s, e;
    precise_comet_distances(comet, d, s, e);
    return COMET_ABSOLUTE_MAGNITUDE + 5.0 * std::log10(e) + COMET_ACTIVITY_FACTOR * std::log10(s);
}

void precise_comet_distances(const CometRecord& comet, DayNumber d, double& sun_distance,
                             double& earth_distance) {
    ApparentPlace p;
    precise_comet_place(comet, precise_instant(d), &observer, p);
    sun_distance = p.sun_distance;
    earth_distance = p.distance;
}

double precise_sidereal_time(DayNumber d) { return apparent_sidereal_time(precise_instant(d)); }

void body_orbit_place(int body, DayNumber d, double& longitude, double& radius) {
    if (mode == EPHEMERIS_PRECISE) {
        double pos[3], projected, height;
        heliocentric_now(body, d, pos);
        ecliptic_of_date(d, pos, longitude, projected, height);
        radius = vector_length(pos);
        return;
    }
    orbit_position(body, d, longitude, radius);
}

double body_orbit_height(int body, DayNumber d) {
    if (mode == EPHEMERIS_PRECISE) {
        double pos[3], longitude, projected, height;
        heliocentric_now(body, d, pos);
        ecliptic_of_date(d, pos, longitude, projected, height);
        return height;
    }
    double longitude, latitude, phase, height = 0.0;
    planet_position(body, d, longitude, latitude, phase, height);
    return height;
}

void comet_orbit_place(const CometRecord& comet, DayNumber d, double& longitude, double& radius,
                       double& height) {
    if (mode == EPHEMERIS_PRECISE) {
        double pos[3];
        comet_heliocentric(comet, CATALOGUE_EQUINOX, precise_instant(d).tt, pos);
        ecliptic_of_date(d, pos, longitude, radius, height);
        return;
    }
    comet_orbit_position(comet, d, longitude, radius, height);
}
