// Catalogue stars to their apparent topocentric places of date.
#include "precise/star_reduction.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

constexpr double J2000 = 2451545.0;
// ERFA's constants: km/s to AU per year (ERFA_DAYSEC * ERFA_DJM / ERFA_DAU,
// as eraPmpx takes it), light time for one AU in years, and the Schwarzschild
// radius of the Sun in AU.
constexpr double KMS_TO_AU_PER_YEAR = ERFA_DAYSEC * ERFA_DJM / ERFA_DAU;
constexpr double LIGHT_YEARS_PER_AU = ERFA_AULT / ERFA_DAYSEC / ERFA_DJY;
constexpr double MAS_TO_RAD = ERFA_DAS2R / 1000.0;

}  // namespace

void make_star_reduction_context(const PreciseInstant& instant, const Observer* observer,
                                 StarReductionContext& out) {
    double x, y;
    eraBpn2xy(const_cast<double(*)[3]>(instant.npb), &x, &y);
    const double s = eraS06(J2000, instant.tt, x, y);
    const double theta = eraEra00(J2000, instant.ut);
    double elong = 0.0, phi = 0.0, height = 0.0;
    if (observer) {
        elong = -observer->longitude * ERFA_DD2R;
        phi = observer->latitude * ERFA_DD2R;
        height = observer->height;
    }
    eraASTROM astrom;
    // eraApco wants the Earth's barycentric position and velocity and its
    // heliocentric position: those of the precise ephemeris, so that stars
    // and planets share one Earth.
    double ebpv[2][3], ehp[3];
    for (int i = 0; i < 3; ++i) {
        ebpv[0][i] = instant.earth_bary[0][i];
        ebpv[1][i] = instant.earth_bary[1][i];
        ehp[i] = instant.earth_helio[0][i];
    }
    if (observer) {
        eraApco(J2000, instant.tt, ebpv, ehp, x, y, s, theta, elong, phi, height, 0.0, 0.0, 0.0,
                0.0, 0.0, &astrom);
    } else {
        eraApci(J2000, instant.tt, ebpv, ehp, x, y, s, &astrom);
    }
    out.pmt = astrom.pmt;
    out.em = astrom.em;
    out.bm1 = astrom.bm1;
    for (int i = 0; i < 3; ++i) {
        out.eb[i] = astrom.eb[i];
        out.eh[i] = astrom.eh[i];
        out.v[i] = astrom.v[i];
        for (int j = 0; j < 3; ++j) out.bpn[i][j] = astrom.bpn[i][j];
    }
    out.eo = eraEors(const_cast<double(*)[3]>(instant.npb), s);
}

void StarReducer::set_catalogue(const std::vector<AstrometricStar>& stars) {
    const size_t n = stars.size();
    for (auto* v : {&x_, &y_, &z_, &mx_, &my_, &mz_, &px_}) v->assign(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        const AstrometricStar& s = stars[k];
        // eraPmpx's space motion: the proper motion in RA is of RA itself.
        const double rc = s.ra * ERFA_DD2R, dc = s.dec * ERFA_DD2R;
        const double cd = std::cos(dc);
        const double pr = cd > 0.0 ? s.pm_ra * MAS_TO_RAD / cd : 0.0;
        const double pd = s.pm_dec * MAS_TO_RAD;
        const double pxr = s.parallax * MAS_TO_RAD;
        const double sr = std::sin(rc), cr = std::cos(rc), sd = std::sin(dc);
        const double p[3] = {cr * cd, sr * cd, sd};
        const double w = KMS_TO_AU_PER_YEAR * s.radial_velocity * pxr;
        const double pdz = pd * p[2];
        x_[k] = p[0];
        y_[k] = p[1];
        z_[k] = p[2];
        mx_[k] = -pr * p[1] - pdz * cr + w * p[0];
        my_[k] = pr * p[0] - pdz * sr + w * p[1];
        mz_[k] = pd * cd + w * p[2];
        px_[k] = pxr;
    }
}

void StarReducer::reduce(const StarReductionContext& c, std::vector<double>& ra,
                         std::vector<double>& dec) const {
    const size_t n = x_.size();
    ra.resize(n);
    dec.resize(n);
    // eraLdsun's deflection limit and factor, eraAb's constants.
    const double em2 = c.em * c.em < 1.0 ? 1.0 : c.em * c.em;
    const double dlim = 1e-6 / (em2 > 1.0 ? em2 : 1.0);
    const double deflection = ERFA_SRS / c.em;
    const double w2 = ERFA_SRS / c.em;
    const double e0 = c.eh[0], e1 = c.eh[1], e2 = c.eh[2];
    const double v0 = c.v[0], v1 = c.v[1], v2 = c.v[2];
    const double b00 = c.bpn[0][0], b01 = c.bpn[0][1], b02 = c.bpn[0][2];
    const double b10 = c.bpn[1][0], b11 = c.bpn[1][1], b12 = c.bpn[1][2];
    const double b20 = c.bpn[2][0], b21 = c.bpn[2][1], b22 = c.bpn[2][2];
    double* out_ra = ra.data();
    double* out_dec = dec.data();
    for (size_t k = 0; k < n; ++k) {
        // Space motion with the light time across the solar system, parallax.
        const double dt = c.pmt + (x_[k] * c.eb[0] + y_[k] * c.eb[1] + z_[k] * c.eb[2]) *
                                      LIGHT_YEARS_PER_AU;
        double p0 = x_[k] + dt * mx_[k] - px_[k] * c.eb[0];
        double p1 = y_[k] + dt * my_[k] - px_[k] * c.eb[1];
        double p2 = z_[k] + dt * mz_[k] - px_[k] * c.eb[2];
        double r = 1.0 / std::sqrt(p0 * p0 + p1 * p1 + p2 * p2);
        p0 *= r;
        p1 *= r;
        p2 *= r;
        // Light deflection by the Sun (eraLd with the star at infinity).
        const double qdqpe = p0 * (p0 + e0) + p1 * (p1 + e1) + p2 * (p2 + e2);
        const double w = deflection / (qdqpe > dlim ? qdqpe : dlim);
        const double eq0 = e1 * p2 - e2 * p1, eq1 = e2 * p0 - e0 * p2, eq2 = e0 * p1 - e1 * p0;
        const double n0 = p0 + w * (p1 * eq2 - p2 * eq1);
        const double n1 = p1 + w * (p2 * eq0 - p0 * eq2);
        const double n2 = p2 + w * (p0 * eq1 - p1 * eq0);
        // Aberration (eraAb).
        const double pdv = n0 * v0 + n1 * v1 + n2 * v2;
        const double w1 = 1.0 + pdv / (1.0 + c.bm1);
        double a0 = n0 * c.bm1 + w1 * v0 + w2 * (v0 - pdv * n0);
        double a1 = n1 * c.bm1 + w1 * v1 + w2 * (v1 - pdv * n1);
        double a2 = n2 * c.bm1 + w1 * v2 + w2 * (v2 - pdv * n2);
        r = 1.0 / std::sqrt(a0 * a0 + a1 * a1 + a2 * a2);
        a0 *= r;
        a1 *= r;
        a2 *= r;
        // To CIRS, then the right ascension from the equinox.
        const double c0 = b00 * a0 + b01 * a1 + b02 * a2;
        const double c1 = b10 * a0 + b11 * a1 + b12 * a2;
        const double c2 = b20 * a0 + b21 * a1 + b22 * a2;
        double h = (std::atan2(c1, c0) - c.eo) * (12.0 / ERFA_DPI);
        h = h < 0.0 ? h + 24.0 : (h >= 24.0 ? h - 24.0 : h);
        out_ra[k] = h;
        out_dec[k] = std::atan2(c2, std::sqrt(c0 * c0 + c1 * c1)) * ERFA_DR2D;
    }
}

void reduce_star(const StarReductionContext& context, const AstrometricStar& star, double& ra,
                 double& dec) {
    StarReducer one;
    one.set_catalogue({star});
    std::vector<double> r, d;
    one.reduce(context, r, d);
    ra = r[0];
    dec = d[0];
}
