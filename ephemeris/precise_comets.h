// Comets in the frame of the precise ephemeris: the heliocentric position
// from the orbital elements (Kepler's and Barker's equations, Gaussian mean
// motion), referred to the ecliptic and equinox of the comet file, then the
// same Earth, light time, aberration and frame of date as the planets.
#pragma once
#include "ephemeris/comet_record.h"
#include "ephemeris/precise_planets.h"

constexpr double GAUSSIAN_GRAVITY = 0.01720209895;   // k, radians per day

// Heliocentric position (AU, GCRS axes) for days of TT from J2000.0; the
// elements are referred to the mean ecliptic and equinox of the Julian epoch
// `equinox`.
void comet_heliocentric(const CometRecord& comet, double equinox, double tt, double pos[3]);
void precise_comet_place(const CometRecord& comet, const PreciseInstant& instant,
                         const Observer* observer, ApparentPlace& place,
                         double equinox = CATALOGUE_EQUINOX);
