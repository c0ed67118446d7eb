// Heliocentric positions and velocities of Mercury to Neptune from the
// VSOP87B series (ephemeris/vsop87_series.cpp), in the ICRS axes (GCRS, the
// axes of the precise ephemeris).
#pragma once

// A vector of the dynamical ecliptic and equinox J2000.0 (of VSOP87 and of
// ELP 2000-82B) in the ICRS axes.
void ecliptic_j2000_to_icrs(const double ecliptic[3], double out[3]);

// A planet by BodyId (1, 2, 4..8) for days of TT from J2000.0: position in
// AU and velocity in AU a day. False for any other body.
bool vsop87_heliocentric(int body, double tt, double pv[2][3]);
