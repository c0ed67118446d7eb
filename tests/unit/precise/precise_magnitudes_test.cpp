// Magnitudes of the precise ephemeris against the values the almanacs
// published for well-known events, to their tenth of a magnitude.
#include <gtest/gtest.h>

#include <cmath>

#include "precise/delta_t.h"
#include "precise/precise_magnitudes.h"
#include "precise/precise_moon.h"

namespace {

double magnitude_at(int body, double jd_tt) {
    PreciseInstant instant;
    make_precise_instant_tt(jd_tt, instant);
    ApparentPlace p;
    if (body == 10)
        precise_moon_place(instant, nullptr, p);
    else
        precise_planet_place(body, instant, nullptr, p);
    return precise_magnitude(body, p, decimal_year_of_jd(jd_tt));
}

TEST(PreciseMagnitudes, PublishedValuesOfEvents) {
    struct Case { const char* what; int body; double jd, magnitude; } cases[] = {
        {"Mars at its closest approach, 2003 August 27-28", 4, 2452880.0, -2.88},
        {"Jupiter at opposition, 2022 September 26", 5, 2459849.5, -2.9},
        {"Saturn at opposition with its rings open, 2003 December 31", 6, 2453005.5, -0.5},
        {"full Moon, 2022 September 10", 10, 2459832.9, -12.7},
    };
    for (const Case& c : cases) EXPECT_NEAR(magnitude_at(c.body, c.jd), c.magnitude, 0.1) << c.what;
}

TEST(PreciseMagnitudes, InnerPlanetsNearInferiorConjunctionStayVisible) {
    // The classical method runs to +10 and more here; the phase curves of
    // Mallama and Hilton keep Venus near -3 to -4 (its crescent is seen in
    // daylight) and Mercury near its transit of 2016 May 9 below +8.
    EXPECT_LT(magnitude_at(2, 2457837.5), -3.5);   // 2017 March 25, phase angle 168
    EXPECT_LT(magnitude_at(2, 2459003.5), -3.0);   // 2020 June 3, phase angle 178
    EXPECT_LT(magnitude_at(1, 2457517.5), 8.0);
}

TEST(PreciseMagnitudes, SaturnRingTiltAndTheSun) {
    // Rings edge-on in September 2009, wide open in 2003.
    PreciseInstant instant;
    make_precise_instant_tt(2455078.5, instant);
    ApparentPlace p;
    precise_planet_place(6, instant, nullptr, p);
    EXPECT_LT(std::fabs(planetocentric_latitude(p.astrometric, SATURN_POLE_RA, SATURN_POLE_DEC)), 3.0);
    make_precise_instant_tt(2453005.5, instant);
    precise_planet_place(6, instant, nullptr, p);
    EXPECT_NEAR(std::fabs(planetocentric_latitude(p.astrometric, SATURN_POLE_RA, SATURN_POLE_DEC)),
                26.0, 1.5);
    EXPECT_NEAR(magnitude_at(0, 2448908.5), -26.74, 0.02);   // the Sun near 1 AU
}

}  // namespace
