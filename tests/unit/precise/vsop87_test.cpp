// The truncated VSOP87 series against JPL's DE405: heliocentric positions
// (ICRF, AU) of Mercury to Neptune at three moments, from the DE405 table of
// Debian's casacore-data-jpl-de405 (its Chebyshev series summed by
// tools/de405.py; TDB, here taken for TT). Each must lie within the planet's
// target as seen from the Earth at its closest (Uranus and Neptune use most
// of theirs: VSOP87 itself drifts from DE405 there), and the velocity must
// be the rate of the position to what the light time needs of it (an error
// v moves the planet by v/c: 1.7e-5 AU a day is 0.02").
#include <gtest/gtest.h>

#include <cmath>

#include "precise/vsop87.h"

namespace {

constexpr double J2000 = 2451545.0;
constexpr double ARCSEC = 4.84813681109536e-6;

struct Case {
    int body;
    double jd;
    double pos[3];
};

// BodyId, least distance from the Earth (AU), target (arc seconds).
struct Planet { int body; double least; double target; };
const Planet PLANETS[] = {{1, 0.55, 1.0}, {2, 0.26, 1.0}, {4, 0.37, 1.0}, {5, 3.9, 0.9},
                          {6, 8.0, 1.0}, {7, 17.2, 1.9}, {8, 28.8, 3.5}};

const Case DE405[] = {
    {1, 2437300.5, {0.0141680047, -0.4074556692, -0.2190904293}},
    {2, 2437300.5, {0.5562320019, 0.4340612851, 0.1600005446}},
    {4, 2437300.5, {-0.2778170395, 1.4237380016, 0.6605319702}},
    {5, 2437300.5, {1.3729659730, -4.5828988950, -1.9980565195}},
    {6, 2437300.5, {3.6036719595, -8.6045202724, -3.7078872573}},
    {7, 2437300.5, {-14.8136058433, 9.8722273231, 4.5338192199}},
    {8, 2437300.5, {-23.2958817246, -18.1714917320, -6.8580732369}},
    {1, 2451545.0, {-0.1300936030, -0.4005937212, -0.2004893054}},
    {2, 2451545.0, {-0.7183022959, -0.0462742506, 0.0246406427}},
    {4, 2451545.0, {1.3907159218, 0.0014012224, -0.0369601678}},
    {5, 2451545.0, {4.0011768812, 2.7365789290, 1.0755123784}},
    {6, 2451545.0, {6.4064113390, 6.1746573707, 2.2747725531}},
    {7, 2451545.0, {14.4318595982, -12.5062597529, -5.6816822446}},
    {8, 2451545.0, {16.8120559831, -22.9801096846, -9.8244248011}},
    {1, 2469807.5, {-0.1795140580, 0.2304584043, 0.1417132889}},
    {2, 2469807.5, {0.1417822250, -0.6473470240, -0.3003061679}},
    {4, 2469807.5, {-1.5432316919, -0.4728546548, -0.1753591121}},
    {5, 2469807.5, {-2.3910482898, 4.2656926206, 1.8864247431}},
    {6, 2469807.5, {4.7662253374, -8.0346626797, -3.5247370654}},
    {7, 2469807.5, {-17.8232381184, 3.6376898285, 1.8450893982}},
    {8, 2469807.5, {17.3983144900, 22.5587085890, 8.8002800402}},
};

TEST(Vsop87, HeliocentricPositionsAgreeWithDE405) {
    for (const Case& c : DE405) {
        const Planet* planet = nullptr;
        for (const Planet& p : PLANETS)
            if (p.body == c.body) planet = &p;
        ASSERT_NE(planet, nullptr);
        double pv[2][3];
        ASSERT_TRUE(vsop87_heliocentric(c.body, c.jd - J2000, pv));
        const double d = std::sqrt(std::pow(pv[0][0] - c.pos[0], 2) +
                                   std::pow(pv[0][1] - c.pos[1], 2) +
                                   std::pow(pv[0][2] - c.pos[2], 2));
        EXPECT_LT(d / planet->least / ARCSEC, planet->target)
            << "body " << c.body << " JD " << c.jd;
    }
}

// The distance from the Sun is held to a tenth of the distance target
// (1e-6 AU), whatever the planet's angle allows: the radius of the complete
// VSOP87B series (kstars-data's PLANET.R0..R5.vsop, every term summed) at
// the three moments above. Cut to the angle's budget alone, Jupiter's
// radius was 3e-7 AU off and Neptune's 1.7e-5 AU.
TEST(Vsop87, DistanceFromTheSunIsTheCompleteSeriesToATenthOfTheTarget) {
    const double jd[3] = {2437300.5, 2451545.0, 2469807.5};
    const struct { int body; double r[3]; } complete[] = {
        {1, {0.46284065437, 0.46647147512, 0.32468297665}},
        {2, {0.72346624737, 0.72021292485, 0.72756042041}},
        {4, {1.59389921342, 1.39120769372, 1.62354745381}},
        {5, {5.18461543647, 4.96538128027, 5.24135927699}},
        {6, {10.03856041953, 9.18384828805, 9.98481465088}},
        {7, {18.37005778110, 19.92404789521, 18.28395762139}},
        {8, {30.33040692703, 30.12053293319, 29.81670990928}},
    };
    for (const auto& planet : complete)
        for (int k = 0; k < 3; ++k) {
            double pv[2][3];
            ASSERT_TRUE(vsop87_heliocentric(planet.body, jd[k] - J2000, pv));
            EXPECT_NEAR(std::hypot(pv[0][0], pv[0][1], pv[0][2]), planet.r[k], 1e-7)
                << "body " << planet.body << " JD " << jd[k];
        }
}

TEST(Vsop87, VelocityIsTheRateOfThePositionAndOtherBodiesAreRefused) {
    for (const Planet& p : PLANETS) {
        double pv[2][3], before[2][3], after[2][3];
        const double tt = 4321.5, h = 0.01;
        ASSERT_TRUE(vsop87_heliocentric(p.body, tt, pv));
        vsop87_heliocentric(p.body, tt - h, before);
        vsop87_heliocentric(p.body, tt + h, after);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(pv[1][i], (after[0][i] - before[0][i]) / (2 * h), 1.7e-5) << p.body;
    }
    double pv[2][3];
    for (int body : {0, 3, 9, 10, -1}) EXPECT_FALSE(vsop87_heliocentric(body, 0.0, pv)) << body;
}

}  // namespace
