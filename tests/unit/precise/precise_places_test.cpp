// The precise ephemeris against the worked examples of J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), each to the precision of the
// routine behind it.
#include <gtest/gtest.h>

#include <cmath>

#include "precise/delta_t.h"
#include "precise/pluto_series.h"
#include "precise/precise_comets.h"
#include "precise/precise_moon.h"
#include "precise/precise_planets.h"
#include "precise/precise_stars.h"
#include "timecal/calendar.h"

namespace {

double hours(int h, int m, double s) { return h + m / 60.0 + s / 3600.0; }
double degrees(int sign, int d, int m, double s) { return sign * (d + m / 60.0 + s / 3600.0); }

// Separation in arc seconds of two places given in hours and degrees.
constexpr double RAD = 0.017453292519943295;

double separation(double ra1, double dec1, double ra2, double dec2) {
    // Haversine form, exact for small angles.
    double a = std::sin((dec2 - dec1) * RAD / 2), b = std::sin((ra2 - ra1) * 15.0 * RAD / 2);
    double h = a * a + std::cos(dec1 * RAD) * std::cos(dec2 * RAD) * b * b;
    return 2.0 * std::asin(std::sqrt(h)) / RAD * 3600.0;
}

// Right ascension and declination of the J2000.0 (GCRS) vector.
void astrometric_angles(const ApparentPlace& p, double& ra, double& dec) {
    const double* v = p.astrometric;
    ra = std::atan2(v[1], v[0]) / RAD / 15.0;
    if (ra < 0) ra += 24.0;
    dec = std::atan2(v[2], std::hypot(v[0], v[1])) / RAD;
}

TEST(PrecisePlaces, ApparentSunAndPlanetsOfWorkedExamples) {
    struct Case {
        const char* what;
        int body;
        double jd_tt, ra, dec, distance, tolerance_arcsec;
    } cases[] = {
        // Ex. 25.b: the Sun, 1992 October 13.0 TD, by the VSOP87 series (the
        // Earth by eraEpv00 agrees to a few milliarcseconds), at 0.997608 AU.
        {"Sun", 0, 2448908.5, hours(13, 13, 30.749), degrees(-1, 7, 47, 1.74), 0.997608, 0.3},
        // Ex. 33.a: Venus, 1992 December 20.0 TD; eraPlan94 is good to a few
        // arc seconds.
        {"Venus", 2, 2448976.5, hours(21, 4, 41.454), degrees(-1, 18, 53, 16.84), 0.910947, 3.0},
    };
    for (const Case& c : cases) {
        PreciseInstant instant;
        make_precise_instant_tt(c.jd_tt, instant);
        ApparentPlace p;
        ASSERT_TRUE(precise_planet_place(c.body, instant, nullptr, p));
        EXPECT_LT(separation(p.ra, p.dec, c.ra, c.dec), c.tolerance_arcsec) << c.what;
        EXPECT_NEAR(p.distance, c.distance, 1e-5) << c.what;   // eraPlan94: 1100 km for Venus
    }
}

TEST(PrecisePlaces, MoonOfWorkedExample) {
    // Ex. 47.a: 1992 April 12.0 TD, apparent alpha 134.688470, delta
    // 13.768368 degrees, distance 368409.7 km (geocentric), from Meeus's
    // abridgement of ELP 2000-82 (10" in longitude, 4" in latitude, some km
    // in distance); the full theory here differs from it by that much.
    PreciseInstant instant;
    make_precise_instant_tt(2448724.5, instant);
    ApparentPlace p;
    precise_moon_place(instant, nullptr, p);
    EXPECT_LT(separation(p.ra, p.dec, 134.688470 / 15.0, 13.768368), 5.0);
    EXPECT_NEAR(p.distance * KM_PER_AU, 368409.7, 10.0);
    // Five days after first quarter: a waxing gibbous Moon.
    EXPECT_GT(p.phase, 180.0);
    EXPECT_LT(p.phase, 270.0);
}

TEST(PrecisePlaces, TopocentricMoonCarriesTheParallax) {
    // The same moment from 45 N on the Greenwich meridian and from the
    // Earth's centre: the shift is the parallax times the sine of the zenith
    // distance, never more than the horizontal parallax (0.99 deg here).
    PreciseInstant instant;
    make_precise_instant_tt(2448724.5, instant);
    ApparentPlace geo, topo;
    precise_moon_place(instant, nullptr, geo);
    Observer o;
    o.latitude = 45.0;
    o.longitude = 0.0;
    precise_moon_place(instant, &o, topo);
    double shift = separation(geo.ra, geo.dec, topo.ra, topo.dec) / 3600.0;
    EXPECT_GT(shift, 0.1);
    EXPECT_LT(shift, moon_parallax(geo.distance) + 1e-3);
    EXPECT_NEAR(moon_parallax(368409.7 / KM_PER_AU), 0.99199, 1e-4);   // pi of ex. 47.a
}

TEST(PrecisePlaces, PlutoOfWorkedExample) {
    // Ex. 37.a: 1992 October 13.0 TD, l = 232.74071, b = 14.58782,
    // r = 29.711111 AU; astrometric J2000.0 alpha 15h31m43.7s,
    // delta -4 27' 29", distance 30.528750 AU.
    double l, b, r;
    pluto_heliocentric(2448908.5, l, b, r);
    EXPECT_NEAR(l, 232.74071, 1e-5);
    EXPECT_NEAR(b, 14.58782, 1e-5);
    EXPECT_NEAR(r, 29.711111, 1e-6);
    PreciseInstant instant;
    make_precise_instant_tt(2448908.5, instant);
    ApparentPlace p;
    precise_planet_place(9, instant, nullptr, p);
    double ra, dec;
    astrometric_angles(p, ra, dec);
    EXPECT_LT(separation(ra, dec, hours(15, 31, 43.7), degrees(-1, 4, 27, 29)), 1.5);
    EXPECT_NEAR(p.distance, 30.528750, 2e-5);
}

TEST(PrecisePlaces, StarOfWorkedExample) {
    // Ex. 23.a: theta Persei at 2028 November 13.19 TD, mean place of J2000.0
    // with its proper motion to the date 2h44m12.975s +49 13' 39.90";
    // apparent 2h46m14.390s +49 21' 07.45".
    PreciseInstant instant;
    make_precise_instant_tt(2462088.69, instant);
    StarTransform t;
    make_star_transform(instant, 2000.0, t);
    const double ra0 = hours(2, 44, 12.975), dec0 = degrees(1, 49, 13, 39.90);
    double ra, dec;
    star_place(t, ra0, dec0, ra, dec);
    EXPECT_LT(separation(ra, dec, hours(2, 46, 14.390), degrees(1, 49, 21, 7.45)), 0.2);
    // And back to the mean place, as pick mode needs it.
    double back_ra, back_dec;
    mean_place(t, ra, dec, back_ra, back_dec);
    EXPECT_LT(separation(back_ra, back_dec, ra0, dec0), 0.001);
}

TEST(PrecisePlaces, CometOfWorkedExample) {
    // Ex. 33.b: comet Encke at 1990 October 6.0 TD, elements of the equinox
    // J2000.0 (a 2.2091404, e 0.8502196, i 11.94524, node 334.75006, argument
    // of perihelion 186.23352, perihelion 1990 October 28.54502 TD):
    // alpha 10h34m14.2s, delta +19 09' 31" (J2000.0), r 0.65256 AU,
    // distance 0.82427 AU.
    CometRecord c{};
    c.comet_kind = 16;
    c.semi_major_axis = 2.2091404;
    c.eccentricity = 0.8502196;
    c.inclination = 11.94524;
    c.node_longitude = 334.75006;
    c.perihelion_longitude = 334.75006 + 186.23352 - 360.0;
    c.perihelion_date = 1990.0 + (300.0 + 0.54502) / 365.0;   // day 301 of 365
    PreciseInstant instant;
    make_precise_instant_tt(2448170.5, instant);
    ApparentPlace p;
    precise_comet_place(c, instant, nullptr, p, 2000.0);
    double ra, dec;
    astrometric_angles(p, ra, dec);
    EXPECT_LT(separation(ra, dec, hours(10, 34, 14.2), degrees(1, 19, 9, 31)), 2.0);
    EXPECT_NEAR(p.sun_distance, 0.65256, 2e-5);
    EXPECT_NEAR(p.distance, 0.82427, 2e-5);
}

TEST(PrecisePlaces, CometPerihelionInTheCalendarsLastYears) {
    // A parabolic comet with q = 1 AU at its perihelion, 32500 January 1.0:
    // by the Gregorian calendar JD 2451544.5 + 76 * 146097 + 36525 =
    // JD 13591441.5, 11139896.5 days after J2000.0.
    CometRecord c{};
    c.comet_kind = 17;
    c.perihelion_distance = 1.0;
    c.inclination = 30.0;
    c.node_longitude = 80.0;
    c.perihelion_longitude = 150.0;
    c.perihelion_date = 32500.0;
    double pos[3];
    comet_heliocentric(c, comet_frame(CATALOGUE_EQUINOX), 11139896.5, pos);
    EXPECT_NEAR(std::sqrt(pos[0] * pos[0] + pos[1] * pos[1] + pos[2] * pos[2]), 1.0, 1e-9);
}

TEST(PrecisePlaces, DayNumbersBeyondTheYearsOfTheProgramsCalendar) {
    // The program's day count takes 1900 and 2100 for leap years; the
    // precise instants are true Julian dates all the same: J1900.0 is
    // JD 2415020.0 (1899 December 31 12h), 2101 January 1 0h is
    // JD 2488434.5, 1850 January 1 0h is JD 2396758.5.
    struct Case { int month, day, year, hour; double jd; } cases[] = {
        {12, 31, 1899, 12, 2415020.0}, {1, 1, 2101, 0, 2488434.5}, {1, 1, 1850, 0, 2396758.5},
        {7, 4, 1992, 12, 2448808.0},
    };
    for (const Case& c : cases) {
        DayNumber d = day_number_of(c.month, c.day, c.year, c.hour, 0, 0);
        PreciseInstant instant;
        make_precise_instant(d, instant);
        EXPECT_DOUBLE_EQ(instant.ut + 2451545.0, c.jd) << c.year;
        EXPECT_DOUBLE_EQ(program_day_number(true_day_number(d)), d) << c.year;
    }
}

TEST(PrecisePlaces, DeltaTFollowsTheObservedValues) {
    // Observed Delta T (Meeus, Table 10.A, and the IERS): the polynomials
    // stay within a second of them.
    struct Case { double year, seconds; } cases[] = {
        {1900.0, -2.7}, {1950.0, 29.1}, {1990.0, 56.9}, {2000.0, 63.8}, {1920.0, 21.2},
    };
    for (const Case& c : cases) EXPECT_NEAR(delta_t_seconds(c.year), c.seconds, 1.0) << c.year;
    // Continuous at the joins of the pieces (no jump of a second or more).
    for (double y : {1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(delta_t_seconds(y - 1e-6), delta_t_seconds(y), 1.0) << y;
}

}  // namespace
