// Catalogue stars precessed, nutated and aberrated to the date.
#include "precise/precise_stars.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

void to_vector(double ra, double dec, double v[3]) { eraS2c(ra * 15.0 * ERFA_DD2R, dec * ERFA_DD2R, v); }

void to_angles(double v[3], double& ra, double& dec) {
    double theta, phi;
    eraC2s(v, &theta, &phi);
    ra = eraAnp(theta) * ERFA_DR2D / 15.0;
    dec = phi * ERFA_DR2D;
}

}  // namespace

void make_star_transform(const PreciseInstant& instant, double equinox, StarTransform& out) {
    double d1, d2, p[3][3];
    eraEpj2jd(equinox, &d1, &d2);
    eraPmat06(d1, d2, p);                 // GCRS to mean of the equinox
    eraTr(p, out.mean_to_gcrs);
    eraCr(const_cast<double(*)[3]>(instant.npb), out.npb);
    double v2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        out.velocity[i] = instant.earth_bary[1][i] * LIGHT_DAYS_PER_AU;
        v2 += out.velocity[i] * out.velocity[i];
    }
    out.bm1 = std::sqrt(1.0 - v2);
    out.sun_distance = vector_length(instant.earth_helio[0]);
}

void star_place(const StarTransform& t, double ra, double dec, double& apparent_ra,
                double& apparent_dec) {
    double mean[3], gcrs[3], aberrated[3], tod[3];
    to_vector(ra, dec, mean);
    eraRxp(const_cast<double(*)[3]>(t.mean_to_gcrs), mean, gcrs);
    eraAb(gcrs, const_cast<double*>(t.velocity), t.sun_distance, t.bm1, aberrated);
    eraRxp(const_cast<double(*)[3]>(t.npb), aberrated, tod);
    to_angles(tod, apparent_ra, apparent_dec);
}

void mean_place(const StarTransform& t, double apparent_ra, double apparent_dec, double& ra,
                double& dec) {
    double tod[3], target[3], guess[3], mean[3];
    to_vector(apparent_ra, apparent_dec, tod);
    eraTrxp(const_cast<double(*)[3]>(t.npb), tod, target);
    // Undo the aberration by fixed-point iteration: it is a shift of at most
    // 21" that changes by a part in 10^4 over its own size.
    for (int i = 0; i < 3; ++i) guess[i] = target[i];
    for (int step = 0; step < 3; ++step) {
        double shifted[3], corrected[3];
        eraAb(guess, const_cast<double*>(t.velocity), t.sun_distance, t.bm1, shifted);
        for (int i = 0; i < 3; ++i) corrected[i] = guess[i] + target[i] - shifted[i];
        double r;
        eraPn(corrected, &r, guess);
    }
    eraTrxp(const_cast<double(*)[3]>(t.mean_to_gcrs), guess, mean);
    to_angles(mean, ra, dec);
}
