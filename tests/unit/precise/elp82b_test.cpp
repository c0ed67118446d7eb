// The truncated ELP 2000-82B series against JPL's DE405: the Moon's
// geocentric position (ICRF, km) at five moments from 1960 to 2050, from the
// DE405 table of Debian's casacore-data-jpl-de405 (its Chebyshev series
// summed by tools/de405.py; TDB, here taken for TT). Within 1" in direction
// (the target is 2") and 1 km in distance.
#include <gtest/gtest.h>

#include <cmath>

#include "precise/elp82b.h"

namespace {

constexpr double KM_PER_AU = 149597870.7;

struct Case {
    double jd;
    double pos[3];
};

const Case DE405[] = {
    {2437300.5, {-2548.0679, 382845.9067, 129878.8507}},
    {2448724.5, {-252118.7081, 253974.5099, 87497.1368}},
    {2451545.0, {-291608.3885, -266716.8292, -76102.4813}},
    {2460676.5, {152052.3455, -307823.6390, -166879.8857}},
    {2469807.5, {359580.6019, 98050.6592, 66910.9108}},
};

TEST(Elp82b, GeocentricMoonAgreesWithDE405) {
    for (const Case& c : DE405) {
        double pos[3];
        elp82b_geocentric(c.jd - 2451545.0, pos);
        double dot = 0.0, r2 = 0.0, ref2 = 0.0;
        for (int i = 0; i < 3; ++i) {
            pos[i] *= KM_PER_AU;
            dot += pos[i] * c.pos[i];
            r2 += pos[i] * pos[i];
            ref2 += c.pos[i] * c.pos[i];
        }
        const double r = std::sqrt(r2), ref = std::sqrt(ref2);
        const double angle = std::acos(std::fmin(1.0, dot / (r * ref))) * 206264.806;
        EXPECT_LT(angle, 1.0) << "JD " << c.jd;
        EXPECT_NEAR(r, ref, 1.0) << "JD " << c.jd;
    }
}

}  // namespace
