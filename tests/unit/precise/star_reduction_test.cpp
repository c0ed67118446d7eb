// The flat-array star reduction against ERFA's own routines: eraAtciq on the
// same context, star by star, and eraAtci13, which builds its own Earth and
// the full IAU 2000A nutation, for the geocentric place.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <vector>

#include "precise/star_reduction.h"

namespace {

// Arc seconds between two places in hours and degrees.
double separation(double ra1, double dec1, double ra2, double dec2) {
    return eraSeps(ra1 * 15.0 * ERFA_DD2R, dec1 * ERFA_DD2R, ra2 * 15.0 * ERFA_DD2R,
                   dec2 * ERFA_DD2R) * ERFA_DR2AS;
}

// Stars the shortcuts of a reduction would get wrong: the largest proper
// motions and parallaxes, a receding and an approaching star, the poles, a
// star at the Sun's place in September, one at RA 0 and at 23h 59m.
const std::vector<AstrometricStar> STARS = {
    {101.28715533, -16.71611586, -546.01, -1223.07, 379.21, -5.5},    // Sirius
    {219.90205833, -60.83399269, -3679.25, 473.67, 754.81, -21.4},    // Alpha Centauri A
    {269.45207511, 4.69339088, -798.58, 10328.12, 548.31, -110.5},    // Barnard's star
    {37.95456067, 89.26410897, 44.48, -11.85, 7.54, -17.4},           // Polaris
    {317.19503, -88.95649, 25.9, 5.0, 12.1, 12.0},                    // Sigma Octantis
    {178.5, 0.9, 0.0, 0.0, 0.0, 0.0},                                 // by the Sun, 2010 Sep
    {0.0, 0.0, 100.0, 0.0, 10.0, 0.0},
    {359.999, 45.0, -100.0, 50.0, 0.0, 250.0},
};

TEST(StarReduction, FlatArraysAgreeWithEraAtciqOnTheSameContext) {
    for (double jd_tt : {2415385.5, 2451545.0, 2455464.3, 2488069.5}) {   // 1901, 2000, 2010, 2100
        PreciseInstant instant;
        make_precise_instant_tt(jd_tt, instant);
        Observer o;
        o.latitude = 53.36;
        o.longitude = -83.76;
        o.height = 150.0;
        const Observer* observers[] = {nullptr, &o};
        for (const Observer* observer : observers) {
            StarReductionContext c;
            make_star_reduction_context(instant, observer, c);
            eraASTROM astrom{};
            astrom.pmt = c.pmt;
            astrom.em = c.em;
            astrom.bm1 = c.bm1;
            for (int i = 0; i < 3; ++i) {
                astrom.eb[i] = c.eb[i];
                astrom.eh[i] = c.eh[i];
                astrom.v[i] = c.v[i];
                for (int j = 0; j < 3; ++j) astrom.bpn[i][j] = c.bpn[i][j];
            }
            StarReducer reducer;
            reducer.set_catalogue(STARS);
            std::vector<double> ra, dec;
            reducer.reduce(c, ra, dec);
            ASSERT_EQ(ra.size(), STARS.size());
            for (size_t k = 0; k < STARS.size(); ++k) {
                const AstrometricStar& s = STARS[k];
                const double dc = s.dec * ERFA_DD2R;
                double ri, di;
                eraAtciq(s.ra * ERFA_DD2R, dc, s.pm_ra / 1000.0 * ERFA_DAS2R / std::cos(dc),
                         s.pm_dec / 1000.0 * ERFA_DAS2R, s.parallax / 1000.0, s.radial_velocity,
                         &astrom, &ri, &di);
                const double want_ra = eraAnp(ri - c.eo) * ERFA_DR2D / 15.0;
                EXPECT_LT(separation(ra[k], dec[k], want_ra, di * ERFA_DR2D), 1e-6)
                    << "star " << k << " at JD " << jd_tt << (observer ? " topocentric" : "");
            }
        }
    }
}

TEST(StarReduction, GeocentricPlacesAgreeWithEraAtci13) {
    // eraAtci13 computes the Earth by eraEpv00 and nutation by IAU 2000A; the
    // precise frame's Earth and IAU 2000B nutation keep within 2 mas of it.
    for (double jd_tt : {2415385.5, 2444239.5, 2451545.0, 2466000.25, 2488069.5}) {
        PreciseInstant instant;
        make_precise_instant_tt(jd_tt, instant);
        StarReductionContext c;
        make_star_reduction_context(instant, nullptr, c);
        for (const AstrometricStar& s : STARS) {
            double ra, dec, ri, di, eo;
            reduce_star(c, s, ra, dec);
            const double dc = s.dec * ERFA_DD2R;
            eraAtci13(s.ra * ERFA_DD2R, dc, s.pm_ra / 1000.0 * ERFA_DAS2R / std::cos(dc),
                      s.pm_dec / 1000.0 * ERFA_DAS2R, s.parallax / 1000.0, s.radial_velocity,
                      jd_tt, 0.0, &ri, &di, &eo);
            EXPECT_LT(separation(ra, dec, eraAnp(ri - eo) * ERFA_DR2D / 15.0, di * ERFA_DR2D),
                      0.005)
                << s.ra << " " << s.dec << " at JD " << jd_tt;
        }
    }
}

}  // namespace
