// The VSOP87B series of Mercury to Neptune (without the Earth, which comes
// from eraEpv00), truncated by tools/make_vsop87.py: for each planet its
// heliocentric longitude L, latitude B (radians) and radius R (AU) in the
// dynamical ecliptic and equinox J2000.0, each the sum over n of t^n times a
// series of terms A cos(B + C t), t in Julian millennia of TDB from J2000.0.
#pragma once

struct Vsop87Term {
    double a, b, c;
};

// The terms in the order of their part in the rate, largest first; the rate
// takes the first rate_count of them.
struct Vsop87Series {
    const Vsop87Term* terms;
    int count;
    int rate_count;
};

constexpr int VSOP87_POWERS = 6;
constexpr int VSOP87_PLANET_COUNT = 7;   // Mercury, Venus, Mars, ..., Neptune

struct Vsop87Planet {
    Vsop87Series lbr[3][VSOP87_POWERS];
};

extern const Vsop87Planet VSOP87_PLANETS[VSOP87_PLANET_COUNT];
