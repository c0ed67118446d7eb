// Catalogue stars in the frame of the precise ephemeris: mean places of a
// catalogue equinox precessed (IAU 2006, eraPmat06) and nutated to the true
// equator and equinox of date, with annual aberration; and the way back, for
// a place of date that must be matched against the catalogue.
#pragma once
#include "precise/precise_frame.h"

// The rotation and the Earth's velocity for one instant and one equinox
// (Julian epoch, CATALOGUE_EQUINOX for the star file).
struct StarTransform {
    double mean_to_gcrs[3][3] = {};   // mean equator and equinox of the catalogue to GCRS
    double npb[3][3] = {};            // GCRS to true of date
    double velocity[3] = {};          // the Earth's barycentric velocity, units of c
    double sun_distance = 1.0;        // AU
    double bm1 = 1.0;                 // sqrt(1 - |v|^2)
};
void make_star_transform(const PreciseInstant& instant, double equinox, StarTransform& out);

// Apparent place of date (hours, degrees) of a mean place (hours, degrees).
void star_place(const StarTransform& transform, double ra, double dec, double& apparent_ra,
                double& apparent_dec);
// The mean place whose apparent place of date is the one given.
void mean_place(const StarTransform& transform, double apparent_ra, double apparent_dec,
                double& ra, double& dec);
