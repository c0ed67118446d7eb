// The Moon's geocentric position from the lunar solution ELP 2000-82B
// (precise/elp82b_series.cpp), in the ICRS axes (GCRS, those of the precise
// ephemeris).
#pragma once

// For days of TT from J2000.0: position in AU.
void elp82b_geocentric(double tt, double pos[3]);
