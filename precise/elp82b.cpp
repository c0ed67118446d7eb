// ELP 2000-82B summed, referred to the ecliptic J2000.0 by Laskar's
// precession, then to the ICRS.
#include "precise/elp82b.h"

#include <cmath>

#include "precise/elp82b_series.h"
#include "precise/vsop87.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double ARCSEC = PI / 648000.0;
constexpr double DEG = PI / 180.0;
constexpr double KM_PER_AU = 149597870.7;
// The theory's semi-major axis of its distances, and the one fitted to LE200.
constexpr double ATH = 384747.9806743165;
constexpr double A0 = 384747.9806448954;
// The Moon's mean longitude referred to the mean equinox of date (radians,
// and arc seconds per century^k, fitted to DE200/LE200).
constexpr double W1[5] = {(218.0 + 18.0 / 60.0 + 59.95571 / 3600.0) * DEG,
                          1732559343.73604 * ARCSEC, -5.8883 * ARCSEC, 0.006604 * ARCSEC,
                          -0.00003169 * ARCSEC};
// Laskar's precession of the ecliptic: P and Q per century^k.
constexpr double P[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11,
                         0.463486e-14};
constexpr double Q[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11,
                         -0.320334e-14};

double polynomial5(const double c[5], double t) {
    return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4])));
}

// A series at t; the loops run on the vector units (this file is built with
// the vector forms of sin).
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
double sum_series(const Elp82bSeries& s, double t) {
    double sum = 0.0;
    const Elp82bMainTerm* main = s.main;
#pragma omp simd reduction(+ : sum)
    for (int k = 0; k < s.main_count; ++k) {
        const double* p = main[k].phase;
        sum += main[k].a * std::sin(p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4]))));
    }
    const Elp82bTerm* terms = s.terms;
#pragma omp simd reduction(+ : sum)
    for (int k = 0; k < s.count; ++k) sum += terms[k].a * std::sin(terms[k].b + terms[k].c * t);
    return sum;
}

double sum_variable(int variable, double t) {
    double total = 0.0, tn = 1.0;
    for (int n = 0; n < ELP82B_POWERS; ++n) {
        total += sum_series(ELP82B_SERIES[variable][n], t) * tn;
        tn *= t;
    }
    return total;
}

}  // namespace

void elp82b_geocentric(double tt, double pos[3]) {
    const double t = tt / 36525.0;
    const double longitude = sum_variable(0, t) * ARCSEC + polynomial5(W1, t);
    const double latitude = sum_variable(1, t) * ARCSEC;
    const double distance = sum_variable(2, t) * A0 / ATH / KM_PER_AU;
    const double x = distance * std::cos(latitude) * std::cos(longitude);
    const double y = distance * std::cos(latitude) * std::sin(longitude);
    const double z = distance * std::sin(latitude);
    // From the mean ecliptic of date to that of J2000.0.
    const double pw = polynomial5(P, t) * t, qw = polynomial5(Q, t) * t;
    const double ra = 2.0 * std::sqrt(1.0 - pw * pw - qw * qw);
    const double pwqw = 2.0 * pw * qw, pw2 = 1.0 - 2.0 * pw * pw, qw2 = 1.0 - 2.0 * qw * qw;
    const double ecliptic[3] = {pw2 * x + pwqw * y + pw * ra * z,
                                pwqw * x + qw2 * y - qw * ra * z,
                                -pw * ra * x + qw * ra * y + (pw2 + qw2 - 1.0) * z};
    ecliptic_j2000_to_icrs(ecliptic, pos);
}
