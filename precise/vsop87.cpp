// VSOP87B series summed, then turned from the J2000 ecliptic to the ICRS.
#include "precise/vsop87.h"

#include <cmath>

#include "precise/vsop87_series.h"

namespace {

constexpr double DAYS_PER_MILLENNIUM = 365250.0;

int planet_index(int body) {
    switch (body) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        case 7: return 5;
        case 8: return 6;
        default: return -1;
    }
}

// A series and its rate at t. The loop runs on the vector units (this file
// is built with the vector forms of cos and sin, from AVX2 down), the bulk of
// the precise ephemeris's time.
#if defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void sum_series(const Vsop87Term* terms, int count, int rate_count, double t, double& value,
                double& rate) {
    // Two loops: one with both would become scalar sincos calls.
    double s = 0.0, ds = 0.0;
#pragma omp simd reduction(+ : s)
    for (int k = 0; k < count; ++k) s += terms[k].a * std::cos(terms[k].b + terms[k].c * t);
#pragma omp simd reduction(+ : ds)
    for (int k = 0; k < rate_count; ++k)
        ds -= terms[k].a * terms[k].c * std::sin(terms[k].b + terms[k].c * t);
    value = s;
    rate = ds;
}

// One variable and its rate (a millennium) at t.
void sum_variable(const Vsop87Series* series, double t, double& value, double& rate) {
    value = rate = 0.0;
    double tn = 1.0, tn1 = 0.0;   // t^n and n t^(n-1)
    for (int n = 0; n < VSOP87_POWERS; ++n) {
        double s = 0.0, ds = 0.0;
        if (series[n].count > 0)
            sum_series(series[n].terms, series[n].count, series[n].rate_count, t, s, ds);
        value += s * tn;
        rate += ds * tn + s * tn1;
        tn1 = (n + 1) * tn;
        tn *= t;
    }
}

// The rotation from the dynamical ecliptic and equinox J2000.0 of VSOP87 to
// the equator (Bretagnon and Francou's VSOP87 notes). Against DE405 it gives
// heliocentric directions within 0.03" of the ICRF ones for Venus and Mars,
// nearer than with the FK5-to-ICRS rotation after it (0.03" to 0.05").
constexpr double TO_EQUATOR[3][3] = {
    {1.0, 0.000000440360, -0.000000190919},
    {-0.000000479966, 0.917482137087, -0.397776982902},
    {0.0, 0.397776982902, 0.917482137087},
};

}  // namespace

void ecliptic_j2000_to_icrs(const double e[3], double out[3]) {
    for (int i = 0; i < 3; ++i)
        out[i] = TO_EQUATOR[i][0] * e[0] + TO_EQUATOR[i][1] * e[1] + TO_EQUATOR[i][2] * e[2];
}

bool vsop87_heliocentric(int body, double tt, double pv[2][3]) {
    const int index = planet_index(body);
    if (index < 0) return false;
    const Vsop87Planet& planet = VSOP87_PLANETS[index];
    const double t = tt / DAYS_PER_MILLENNIUM;
    double l, b, r, dl, db, dr;
    sum_variable(planet.lbr[0], t, l, dl);
    sum_variable(planet.lbr[1], t, b, db);
    sum_variable(planet.lbr[2], t, r, dr);
    const double cl = std::cos(l), sl = std::sin(l), cb = std::cos(b), sb = std::sin(b);
    const double ecl[3] = {r * cb * cl, r * cb * sl, r * sb};
    const double ecl_rate[3] = {
        (dr * cb * cl - r * sb * db * cl - r * cb * sl * dl) / DAYS_PER_MILLENNIUM,
        (dr * cb * sl - r * sb * db * sl + r * cb * cl * dl) / DAYS_PER_MILLENNIUM,
        (dr * sb + r * cb * db) / DAYS_PER_MILLENNIUM,
    };
    const double (*m)[3] = TO_EQUATOR;
    for (int i = 0; i < 3; ++i) {
        pv[0][i] = m[i][0] * ecl[0] + m[i][1] * ecl[1] + m[i][2] * ecl[2];
        pv[1][i] = m[i][0] * ecl_rate[0] + m[i][1] * ecl_rate[1] + m[i][2] * ecl_rate[2];
    }
    return true;
}
