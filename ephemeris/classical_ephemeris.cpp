// The classical ephemeris behind the interface of every display.
#include "ephemeris/classical_ephemeris.h"

#include "ephemeris/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/sun_planets.h"

double ClassicalEphemeris::greenwich_sidereal_time(double gmt_hours, DayNumber day_number) const {
    return ::greenwich_sidereal_time(gmt_hours, day_number);
}

void ClassicalEphemeris::body_sky_place(int body, const Observer&, DayNumber d, double& ra,
                                        double& dec, double& phase) const {
    double longitude = 0, latitude = 0, height = 0;
    phase = 0;
    if (body == BODY_SUN)
        sun_position(d, longitude, latitude);
    else if (body == BODY_MOON)
        moon_position(d, longitude, latitude, phase);
    else
        planet_position(body, d, longitude, latitude, phase, height, &cache_.earth);
    ecliptic_to_equatorial(longitude, latitude, ra, dec);
}

void ClassicalEphemeris::comet_sky_place(const CometRecord& comet, const Observer&, DayNumber d,
                                         double& ra, double& dec) const {
    double longitude, latitude, phase;
    comet_position(comet, d, longitude, latitude, phase, &cache_);
    ecliptic_to_equatorial(longitude, latitude, ra, dec);
}

void ClassicalEphemeris::star_sky_place(double ra, double dec, DayNumber, double& out_ra,
                                        double& out_dec) const {
    out_ra = ra;
    out_dec = dec;
}

void ClassicalEphemeris::star_catalogue_place(double ra, double dec, DayNumber, double& out_ra,
                                              double& out_dec) const {
    out_ra = ra;
    out_dec = dec;
}

void ClassicalEphemeris::body_orbit_place(int body, DayNumber d, double& longitude,
                                          double& radius) const {
    orbit_position(body, d, longitude, radius);
}

double ClassicalEphemeris::body_orbit_height(int body, DayNumber d) const {
    double longitude, latitude, phase, height = 0.0;
    planet_position(body, d, longitude, latitude, phase, height, &cache_.earth);
    return height;
}

void ClassicalEphemeris::comet_orbit_place(const CometRecord& comet, DayNumber d, double& longitude,
                                           double& radius, double& height) const {
    comet_orbit_position(comet, d, longitude, radius, height, &cache_);
}

void ClassicalEphemeris::body_distances(int body, const Observer&, DayNumber d,
                                        double& sun_distance, double& earth_distance) const {
    ::body_distances(body, d, sun_distance, earth_distance, &cache_.earth);
}

double ClassicalEphemeris::body_magnitude(int body, const Observer&, DayNumber d) const {
    if (body == BODY_MOON) return moon_magnitude(d);
    return ::body_magnitude(body, d, &cache_.earth);
}

void ClassicalEphemeris::comet_distances(const CometRecord& comet, const Observer&, DayNumber d,
                                         double& sun_distance, double& earth_distance) const {
    ::comet_distances(comet, d, sun_distance, earth_distance, &cache_);
}

double ClassicalEphemeris::comet_magnitude(const CometRecord& comet, const Observer&,
                                           DayNumber d) const {
    return ::comet_magnitude(comet, d, &cache_);
}

RiseSet ClassicalEphemeris::body_rise_set(int body, int month, int day, int year,
                                          const CivilZone& zone, const Observer& observer,
                                          double local_hours) const {
    return ::body_rise_set(body, month, day, year, zone, observer.latitude, observer.longitude,
                           local_hours);
}
