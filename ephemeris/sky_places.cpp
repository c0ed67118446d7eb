// The ephemeris in use and the places the displays take from it.
#include "ephemeris/sky_places.h"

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
