// Comets in the frame of the precise ephemeris: the heliocentric position
// from the orbital elements (Kepler's and Barker's equations, Gaussian mean
// motion), referred to the ecliptic and equinox of the comet file, then the
// same Earth, light time, aberration and frame of date as the planets.
#pragma once
#include "ephemeris/comet_record.h"
#include "precise/precise_planets.h"

constexpr double GAUSSIAN_GRAVITY = 0.01720209895;   // k, radians per day

// The frame the elements are referred to: the mean ecliptic and equinox of a
// Julian epoch (CATALOGUE_EQUINOX for the comet file), with its rotation to
// GCRS axes.
struct CometFrame {
    double equinox = 0.0;
    double ecliptic_to_gcrs[3][3] = {};
};
CometFrame comet_frame(double equinox);

// Heliocentric position (AU, GCRS axes) for days of TT from J2000.0.
void comet_heliocentric(const CometRecord& comet, const CometFrame& frame, double tt,
                        double pos[3]);
void precise_comet_place(const CometRecord& comet, const PreciseInstant& instant,
                         const Observer* observer, ApparentPlace& place, const CometFrame& frame);
// The same with the frame made for the call.
void precise_comet_place(const CometRecord& comet, const PreciseInstant& instant,
                         const Observer* observer, ApparentPlace& place,
                         double equinox = CATALOGUE_EQUINOX);
