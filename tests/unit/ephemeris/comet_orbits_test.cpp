// Comet orbits: the periodic and parabolic test comets and the two solvers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/comet_orbits.h"

namespace {

CometRecord periodic_comet() {
    CometRecord c{};
    c.comet_kind = 16;
    c.perihelion_date = 1986.11;
    c.perihelion_longitude = 170.0;
    c.node_longitude = 58.15;
    c.period_years = 76.0;
    c.semi_major_axis = 17.94;
    c.eccentricity = 0.967;
    c.inclination = 162.24;
    return c;
}

CometRecord parabolic_comet() {
    CometRecord c{};
    c.comet_kind = 17;
    c.perihelion_date = 1992.5;
    c.perihelion_distance = 0.5;
    c.perihelion_longitude = 150.0;
    c.node_longitude = 50.0;
    c.inclination = 30.0;
    return c;
}

struct Reference {
    DayNumber d;
    double l, r, z;          // heliocentric; r projected on the ecliptic
    double lon, lat;         // geocentric
    double ra, dec;          // NAN where none is given
};

void check(const CometRecord& c, const Reference& ref) {
    SCOPED_TRACE(testing::Message() << "day " << ref.d);
    double l, r, z, lon, lat, phase;
    comet_orbit_position(c, ref.d, l, r, z);
    if (!std::isnan(ref.l)) {
        EXPECT_NEAR(l, ref.l, 1e-4);
        EXPECT_NEAR(r, ref.r, 1e-6);
        EXPECT_NEAR(z, ref.z, 1e-6);
    }
    comet_position(c, ref.d, lon, lat, phase);
    EXPECT_NEAR(reduce_range(lon, 360), ref.lon, 1e-4);
    EXPECT_NEAR(lat, ref.lat, 1e-4);
    EXPECT_GE(phase, 0.0);
    EXPECT_LE(phase, 360.0);
    if (!std::isnan(ref.ra)) {
        double ra, dec;
        ecliptic_to_equatorial(lon, lat, ra, dec);
        EXPECT_NEAR(ra, ref.ra, 1e-4);
        EXPECT_NEAR(dec, ref.dec, 1e-4);
    }
}

TEST(CometPosition, PeriodicComet) {
    const Reference refs[] = {
        {2232.0, 308.9342, 0.567185, 0.171545, 315.8628, 6.3266, 21.0945, -10.0347},
        {2293.0, 210.4438, 1.306258, -0.194524, 238.3885, -28.3476, 15.1489, -47.2054},
    };
    for (const Reference& ref : refs) check(periodic_comet(), ref);
    double sun, earth;
    comet_distances(periodic_comet(), 2293.0, sun, earth);
    EXPECT_NEAR(sun, 1.306258, 1e-6);
    EXPECT_NEAR(earth, 0.360553, 1e-6);
    EXPECT_NEAR(comet_magnitude(periodic_comet(), 2293.0), 4.009, 1e-3);
}

TEST(CometPosition, ParabolicComet) {
    const Reference refs[] = {
        {4536.0, 66.4420, 0.855737, 0.139841, 68.6948, 4.2799, NAN, NAN},
        {4567.0, NAN, NAN, NAN, 114.9567, 10.4667, NAN, NAN},
    };
    for (const Reference& ref : refs) check(parabolic_comet(), ref);
    // At perihelion the comet stands at q, true anomaly 0: u = 150.
    double l, r, z, psi;
    comet_orbit_position(parabolic_comet(), 4567.0, l, r, z, psi);
    EXPECT_NEAR(std::hypot(r, z), 0.5, 1e-5);
    EXPECT_NEAR(psi, std::asin(std::sin(100 * RAD_PER_DEG) * std::sin(30 * RAD_PER_DEG)) * DEG_PER_RAD,
                1e-3);
}

TEST(CometPosition, FarFromPerihelionStaysFinite) {
    CometRecord para = parabolic_comet();
    para.perihelion_distance = 0.005;   // a sun-grazer, a century from perihelion
    para.perihelion_date = 1890.3;
    CometRecord ell = periodic_comet();
    ell.eccentricity = 0.9999;
    ell.semi_major_axis = 300.0;
    ell.period_years = 5196.0;
    for (const CometRecord& c : {para, ell})
        for (DayNumber d : {-36500.0, 0.0, 4569.5, 40000.0}) {
            double lon, lat, phase, sun, earth;
            comet_position(c, d, lon, lat, phase);
            comet_distances(c, d, sun, earth);
            EXPECT_TRUE(std::isfinite(lon) && std::isfinite(lat) && std::isfinite(phase)) << d;
            EXPECT_TRUE(std::isfinite(sun) && std::isfinite(earth)) << d;
            EXPECT_TRUE(std::isfinite(comet_magnitude(c, d))) << d;
        }
}

TEST(CometPosition, PerihelionBeyondTheCalendarYearsStaysFinite) {
    for (double date : {1e20, -1e20, 40000.25, -40000.25}) {
        CometRecord c = periodic_comet();
        c.perihelion_date = date;
        CometRecord p = parabolic_comet();
        p.perihelion_date = date;
        for (const CometRecord& comet : {c, p}) {
            double lon, lat, phase;
            comet_position(comet, 4569.5, lon, lat, phase);
            EXPECT_TRUE(std::isfinite(lon) && std::isfinite(lat) && std::isfinite(phase)) << date;
        }
    }
}

TEST(Solvers, ReferenceValues) {
    EXPECT_DOUBLE_EQ(solve_parabolic(3.0), 0.8177316738868236);
    EXPECT_DOUBLE_EQ(solve_parabolic(-3.0), -0.8177316738868236);
    EXPECT_EQ(solve_parabolic(0.0), 0.0);
    EXPECT_DOUBLE_EQ(solve_kepler(0.967, 0.1), 0.7802277443640643);
    EXPECT_DOUBLE_EQ(solve_kepler(0.5, 1.0), 1.4987011335178484);
    EXPECT_EQ(solve_kepler(0.0, 2.5), 2.5);
}

TEST(Solvers, KeplerConvergesUpToEccentricity09999) {
    // Plain Newton steps from the usual start circle for ever at some mean
    // anomalies when e is this close to 1; every one must still converge.
    for (double e : {0.9, 0.99, 0.999, 0.9999})
        for (int i = 0; i <= 20000; ++i) {
            double m = 2 * M_PI * i / 20000.0;
            double ecc = solve_kepler(e, m);
            ASSERT_LE(std::fabs(ecc - e * std::sin(ecc) - m), ORBIT_TOLERANCE)
                << "e " << e << " M " << m;
        }
}

TEST(Solvers, BarkerFarFromPerihelion) {
    // For large W the tolerance lies below the rounding of s^3; the iteration
    // ends anyway with s as exact as doubles allow.
    for (double w : {1e3, 3.8e6, 1e9, -1e9, 1e15}) {
        double s = solve_parabolic(w);
        EXPECT_NEAR((s * s * s + 3 * s - w) / w, 0.0, 1e-14) << w;
    }
}

}  // namespace

namespace {

// Every comet of the full comet file, over four centuries: finite positions,
// and Kepler's equation solved for every periodic one.
TEST(CometPosition, WholeCometFileStaysFinite) {
    std::string path = std::string(TELURA_SOURCE_DIR) + "/data/cometfil.all";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) GTEST_SKIP() << "no " << path;
    char line[COMET_LINE_MAX + 1];
    int comets = 0;
    while (std::fgets(line, sizeof line, file)) {
        CometRecord c{};
        if (!read_comet_line(line, c, classical_ephemeris()) ||
            (c.comet_kind == 16 && c.eccentricity >= 1.0))
            continue;
        ++comets;
        for (DayNumber d : {-60000.0, -20000.5, 4569.5, 30000.25, 80000.0}) {
            double l, r, z, lon, lat, phase;
            comet_orbit_position(c, d, l, r, z);
            comet_position(c, d, lon, lat, phase);
            ASSERT_TRUE(std::isfinite(l) && std::isfinite(r) && std::isfinite(z) &&
                        std::isfinite(lon) && std::isfinite(lat) && std::isfinite(phase))
                << c.comet_name << " day " << d;
            ASSERT_GE(r, 0.0) << c.comet_name;
        }
    }
    std::fclose(file);
    EXPECT_GT(comets, 0);
}

}  // namespace
