// Visual magnitudes of the precise ephemeris.
//
// Planets: the formulas of A. Mallama and J. L. Hilton, "Computing apparent
// planetary magnitudes for The Astronomical Almanac", Astronomy and Computing
// 25 (2018) 10-24, as the Almanac prints them: V = 5 log10(r d) + V(1, alpha)
// with the phase curve of each planet; Saturn's with the tilt of its rings,
// Uranus's with the latitudes of its sub-Earth and sub-solar points. The small
// corrections for Mars's rotation and season are not applied (a tenth of a
// magnitude at most). Pluto has the constant V(1,0) = -1.01 of the same paper.
//
// The Moon: M. Krisciunas and B. E. Schaefer, PASP 103 (1991) 1033, eq. 20,
// V = -12.73 + 0.026 |alpha| + 4e-9 alpha^4 at the mean distances, scaled to
// the true distances from the Sun and the observer by 5 log10.
//
// The Sun: V = -26.74 at 1 AU, scaled by its distance.
#pragma once
#include "precise/precise_planets.h"

// Pole directions of date J2000.0 (IAU WGCCRE), degrees, for the ring tilt
// and the sub-Earth latitudes.
constexpr double SATURN_POLE_RA = 40.589, SATURN_POLE_DEC = 83.537;
constexpr double URANUS_POLE_RA = 257.311, URANUS_POLE_DEC = -15.175;
constexpr double MOON_MEAN_DISTANCE_KM = 384400.0;

// Body 0..10 except the Earth, for its place (topocentric or geocentric) and
// the decimal year (Neptune's brightness changed from 1980 to 2000).
double precise_magnitude(int body, const ApparentPlace& place, double year);
// Latitude (degrees) of the point below a direction on a planet whose pole
// points to (ra, dec) degrees; `toward` runs from the viewer to the planet.
double planetocentric_latitude(const double toward[3], double pole_ra, double pole_dec);
