// The Sun and the planets: the reference day 4 July 1992 12:00 GMT, the Earth
// cache and comparisons with published positions.
#include <gtest/gtest.h>

#include <cmath>

#include "support/classical_ephemeris.h"
#include "ephemeris/angles.h"
#include "ephemeris/sun_planets.h"

namespace {

constexpr DayNumber JULY_4_1992_NOON = 4569.5;

double angle_difference(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::fmin(d, 360.0 - d);
}

TEST(SunPosition, ReferenceDay) {
    double lon, lat, ra, dec;
    sun_position(JULY_4_1992_NOON, lon, lat);
    EXPECT_NEAR(lon, 462.7439, 1e-4);   // not reduced
    EXPECT_EQ(lat, 0.0);
    EXPECT_NEAR(reduce_range(lon, 360), 102.7439, 1e-4);
    ecliptic_to_equatorial(lon, lat, ra, dec);
    EXPECT_NEAR(ra, 6.9232, 1e-4);
    EXPECT_NEAR(dec, 22.8313, 1e-4);
}

TEST(SunPosition, PublishedLongitudes) {
    // Apparent longitudes from a full theory; this method is good to a few
    // hundredths of a degree over these decades.
    struct Case { DayNumber d; double lon; } cases[] = {
        {4670.0, 199.90988},   // 13 October 1992 0h
        {7306.5, 280.3689},    // 1 January 2000 12h
        {80.5, 0.0},           // near the March equinox of 1980 (20 March 11:10 GMT)
    };
    for (const Case& c : cases) {
        double lon, lat;
        sun_position(c.d, lon, lat);
        EXPECT_LT(angle_difference(lon, c.lon), 0.05) << c.d;
    }
}

TEST(OrbitPosition, EarthOnReferenceDay) {
    double l, r;
    orbit_position(BODY_EARTH, JULY_4_1992_NOON, l, r);
    EXPECT_NEAR(l, 282.5698, 1e-4);
    EXPECT_NEAR(r, 1.016718, 1e-6);
    // The Earth's heliocentric longitude is the Sun's geocentric one turned by
    // 180; the two computations differ only in their mean motions.
    double lon, lat;
    sun_position(JULY_4_1992_NOON, lon, lat);
    EXPECT_LT(angle_difference(l, lon + 180), 0.2);
}

TEST(PlanetPosition, ReferenceDay) {
    struct Case {
        int body;
        double lon, lat, phase, ra, dec, sun_distance, earth_distance, magnitude;
    } cases[] = {
        {BODY_MARS, 43.8919, -1.1057, 38.4644, 2.7850, 14.9545, 1.397110, 1.622470, 1.117},
        {BODY_JUPITER, 160.1056, 1.1188, 350.9019, 10.8040, 8.8159, 5.429193, 5.906635, -1.461},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BODY_SHORT_NAMES[c.body]);
        double lon, lat, phase, height, ra, dec, rs, re;
        planet_position(c.body, JULY_4_1992_NOON, lon, lat, phase, height);
        EXPECT_NEAR(lon, c.lon, 1e-4);
        EXPECT_NEAR(lat, c.lat, 1e-4);
        EXPECT_NEAR(phase, c.phase, 1e-4);
        ecliptic_to_equatorial(lon, lat, ra, dec);
        EXPECT_NEAR(ra, c.ra, 1e-4);
        EXPECT_NEAR(dec, c.dec, 1e-4);
        body_distances(c.body, JULY_4_1992_NOON, rs, re);
        EXPECT_NEAR(rs, c.sun_distance, 1e-6);
        EXPECT_NEAR(re, c.earth_distance, 1e-6);
        EXPECT_NEAR(body_magnitude(c.body, JULY_4_1992_NOON), c.magnitude, 1e-3);
    }
}

TEST(PlanetPosition, SunAndEarthRows) {
    double rs, re;
    body_distances(BODY_SUN, JULY_4_1992_NOON, rs, re);
    EXPECT_EQ(rs, 0.0);
    EXPECT_NEAR(re, 1.016718, 1e-6);
    body_distances(BODY_EARTH, JULY_4_1992_NOON, rs, re);
    EXPECT_NEAR(rs, 1.016718, 1e-6);
    EXPECT_EQ(re, 0.0);
    EXPECT_EQ(body_magnitude(BODY_SUN, JULY_4_1992_NOON), -26.74);
    EXPECT_EQ(body_magnitude(BODY_EARTH, JULY_4_1992_NOON), 999.0);
}

TEST(PlanetPosition, PublishedPositions) {
    // Geocentric positions for 1 January 2000 0h GMT from a modern numerical
    // ephemeris, against the tolerance of mean elements with one term of the
    // equation of the centre (Pluto's elements age worst).
    struct Case { int body; double lon, lat, max_error; } cases[] = {
        {BODY_MERCURY, 271.130, -0.947, 1.0}, {BODY_VENUS, 240.974, 2.080, 1.0},
        {BODY_MARS, 327.590, -1.074, 1.0},    {BODY_JUPITER, 25.231, -1.263, 0.5},
        {BODY_SATURN, 40.419, -2.451, 0.5},   {BODY_URANUS, 314.793, -0.659, 1.0},
        {BODY_NEPTUNE, 303.186, 0.235, 1.0},  {BODY_PLUTO, 251.446, 10.855, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BODY_SHORT_NAMES[c.body]);
        double lon, lat, phase, height;
        planet_position(c.body, 7306.0, lon, lat, phase, height);
        EXPECT_LT(angle_difference(lon, c.lon), c.max_error);
        EXPECT_NEAR(lat, c.lat, c.max_error / 2);
        EXPECT_GE(phase, 0.0);
        EXPECT_LE(phase, 360.0);
    }
}

TEST(PlanetMagnitude, OuterPlanetsAndTheMoon) {
    struct Case { int body; double min_mag, max_mag; } cases[] = {
        {BODY_SATURN, 0.0, 1.5}, {BODY_URANUS, 5.3, 6.3}, {BODY_NEPTUNE, 7.5, 8.1},
        {BODY_MOON, -12.8, 2.0},
    };
    for (const Case& c : cases) {
        double m = classical_ephemeris().body_magnitude(c.body, Observer{}, 7306.0);
        EXPECT_GT(m, c.min_mag) << BODY_SHORT_NAMES[c.body];
        EXPECT_LT(m, c.max_mag) << BODY_SHORT_NAMES[c.body];
    }
}

TEST(EarthCache, ReusedForTheSameDayAndReplacedForANewOne) {
    EarthCache earth_cache;
    double lon, lat, phase, height;
    planet_position(BODY_MARS, JULY_4_1992_NOON, lon, lat, phase, height, &earth_cache);
    EXPECT_EQ(earth_cache.day_number, JULY_4_1992_NOON);
    EXPECT_NEAR(earth_cache.longitude, 282.5698, 1e-4);
    EXPECT_NEAR(earth_cache.radius, 1.016718, 1e-6);

    // A doctored cache entry for the same day is used as it stands.
    const EarthCache saved = earth_cache;
    earth_cache.longitude += 10.0;
    double doctored;
    planet_position(BODY_MARS, JULY_4_1992_NOON, doctored, lat, phase, height, &earth_cache);
    EXPECT_GT(std::fabs(doctored - lon), 1.0);
    EXPECT_EQ(earth_cache.longitude, saved.longitude + 10.0);

    // A new day number replaces it.
    planet_position(BODY_MARS, JULY_4_1992_NOON + 1, doctored, lat, phase, height, &earth_cache);
    EXPECT_EQ(earth_cache.day_number, JULY_4_1992_NOON + 1);
    double l, r;
    orbit_position(BODY_EARTH, JULY_4_1992_NOON + 1, l, r);
    EXPECT_EQ(earth_cache.longitude, l);
    EXPECT_EQ(earth_cache.radius, r);
    planet_position(BODY_MARS, JULY_4_1992_NOON, doctored, lat, phase, height, &earth_cache);
    EXPECT_EQ(doctored, lon);
}

}  // namespace
