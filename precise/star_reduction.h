// Catalogue stars reduced rigorously to their apparent topocentric places of
// date: space motion (proper motion, parallax, radial velocity, with the
// light time across the solar system), light deflection by the Sun, annual
// and diurnal aberration, precession-nutation, then the true equator and
// equinox of date. The steps are those of ERFA's eraAtciq on the context of
// eraApco, one context per moment and observer shared by every star, and the
// per-star work runs over flat arrays the compiler can vectorise.
#pragma once
#include <cstddef>
#include <vector>

#include "ephemeris/astrometric_star.h"
#include "precise/precise_frame.h"

// The per-moment context: eraApco's reduction from ICRS to the observer's
// CIRS, and the equation of the origins that turns CIRS right ascensions into
// ones from the true equinox.
struct StarReductionContext {
    double pmt = 0.0;            // Julian years from J2000.0 (TDB taken for TT)
    double eb[3] = {};           // observer barycentric position, AU
    double eh[3] = {};           // Sun to observer unit vector
    double em = 1.0;             // Sun to observer distance, AU
    double v[3] = {};            // observer barycentric velocity, units of c
    double bm1 = 1.0;            // sqrt(1 - |v|^2)
    double bpn[3][3] = {};       // GCRS to CIRS
    double eo = 0.0;             // equation of the origins, radians
};
void make_star_reduction_context(const PreciseInstant& instant, const Observer* observer,
                                 StarReductionContext& out);

// A catalogue in the flat form the reduction runs on: unit vectors at the
// epoch, space motion per Julian year and parallax in radians.
class StarReducer {
public:
    void set_catalogue(const std::vector<AstrometricStar>& stars);
    std::size_t size() const { return x_.size(); }
    // Apparent places of date (hours 0..24, degrees) of every star.
    void reduce(const StarReductionContext& context, std::vector<double>& ra,
                std::vector<double>& dec) const;

private:
    std::vector<double> x_, y_, z_, mx_, my_, mz_, px_;
};

// One star the same way (for a single object: the dump, a test).
void reduce_star(const StarReductionContext& context, const AstrometricStar& star, double& ra,
                 double& dec);
