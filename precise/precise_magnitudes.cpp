// Magnitudes by Mallama and Hilton (2018), the Moon by Krisciunas and
// Schaefer (1991).
#include "precise/precise_magnitudes.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/polynomial.h"
#include "precise/precise_moon.h"

namespace {

double mercury(double a) {
    static const double c[] = {-0.613, 6.328e-02, -1.6336e-03, 3.3644e-05, -3.4265e-07,
                               1.6893e-09, -3.0334e-12};
    return polynomial(a, c, 7);
}

double venus(double a) {
    if (a <= 163.7) {
        static const double c[] = {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09};
        return polynomial(a, c, 5);
    }
    static const double c[] = {236.05828, -2.81914, 8.39034e-03};
    return polynomial(a, c, 3);
}

double mars(double a) {
    if (a <= 50.0) {
        static const double c[] = {-1.601, 2.267e-02, -1.302e-04};
        return polynomial(a, c, 3);
    }
    static const double c[] = {-0.367, -0.02573, 3.445e-04};
    return polynomial(a, c, 3);
}

double jupiter(double a) {
    if (a <= 12.0) {
        static const double c[] = {-9.395, -3.7e-04, 6.16e-04};
        return polynomial(a, c, 3);
    }
    static const double c[] = {1.0, -1.507, -0.363, -0.062, 2.809, -1.876};
    return -9.428 - 2.5 * std::log10(polynomial(a / 180.0, c, 6));
}

double saturn(double a, double ring_tilt) {
    if (a <= 6.5) {
        double s = std::sin(std::fabs(ring_tilt) * ERFA_DD2R);
        return -8.914 - 1.825 * s + 0.026 * a - 0.378 * s * std::exp(-2.25 * a);
    }
    static const double c[] = {-8.94, 2.446e-04, 2.672e-04, -1.506e-06, 4.767e-09};
    return polynomial(a, c, 5);
}

double uranus(double a, double mean_sub_latitude) {
    return -7.110 - 8.4e-04 * mean_sub_latitude + 6.587e-03 * a + 1.045e-04 * a * a;
}

double neptune(double a, double year) {
    double v0 = year < 1980.0 ? -6.89 : year < 2000.0 ? -6.89 - 0.0054 * (year - 1980.0) : -7.00;
    if (a > 1.9) v0 += 7.944e-03 * a + 9.617e-05 * a * a;
    return v0;
}

}  // namespace

double planetocentric_latitude(const double toward[3], double pole_ra, double pole_dec) {
    double pole[3], unit[3], r;
    eraS2c(pole_ra * ERFA_DD2R, pole_dec * ERFA_DD2R, pole);
    eraPn(const_cast<double*>(toward), &r, unit);
    return -std::asin(eraPdp(unit, pole)) * ERFA_DR2D;
}

double precise_magnitude(int body, const ApparentPlace& p, double year) {
    const double a = p.phase_angle;
    if (body == 0) return -26.74 + 5.0 * std::log10(p.distance);
    if (body == 10) {
        double distance = p.distance * KM_PER_AU / MOON_MEAN_DISTANCE_KM;
        return -12.73 + 0.026 * a + 4e-9 * std::pow(a, 4) +
               5.0 * std::log10(distance * p.sun_distance);
    }
    const double rd = 5.0 * std::log10(p.sun_distance * p.distance);
    switch (body) {
        case 1: return rd + mercury(a);
        case 2: return rd + venus(a);
        case 4: return rd + mars(a);
        case 5: return rd + jupiter(a);
        case 6:
            return rd + saturn(a, planetocentric_latitude(p.astrometric, SATURN_POLE_RA,
                                                          SATURN_POLE_DEC));
        case 7: {
            double e = std::fabs(planetocentric_latitude(p.astrometric, URANUS_POLE_RA, URANUS_POLE_DEC));
            double s = std::fabs(planetocentric_latitude(p.heliocentric, URANUS_POLE_RA, URANUS_POLE_DEC));
            return rd + uranus(a, (e + s) / 2.0);
        }
        case 8: return rd + neptune(a, year);
        case 9: return rd - 1.01;
        default: return 999.0;
    }
}
