// Comets from their elements in the precise frame.
#include "precise/precise_comets.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/comet_orbits.h"

namespace {

struct CometContext {
    const CometRecord* comet;
    const CometFrame* frame;
};

void comet_source(const void* context, double tt, double pos[3]) {
    const CometContext* c = static_cast<const CometContext*>(context);
    comet_heliocentric(*c->comet, *c->frame, tt, pos);
}

// The day number of the perihelion passage, counted as the classical
// methods count it.
double perihelion_day_number(const CometRecord& c) {
    DayNumber new_year;
    double days_into_year;
    perihelion_day(c.perihelion_date, new_year, days_into_year);
    return new_year + days_into_year;
}

}  // namespace

CometFrame comet_frame(double equinox) {
    CometFrame frame;
    frame.equinox = equinox;
    double d1, d2, rm[3][3];
    eraEpj2jd(equinox, &d1, &d2);
    eraEcm06(d1, d2, rm);
    eraTr(rm, frame.ecliptic_to_gcrs);
    return frame;
}

void comet_heliocentric(const CometRecord& c, const CometFrame& frame, double tt, double pos[3]) {
    const double t = tt + DAY_OF_J2000 - true_day_number(perihelion_day_number(c));   // days since perihelion
    double v, r;
    if (c.comet_kind == 16) {
        const double a = c.semi_major_axis, e = c.eccentricity;
        double m = std::fmod(GAUSSIAN_GRAVITY / (a * std::sqrt(a)) * t, 2.0 * M_PI);
        if (m < 0.0) m += 2.0 * M_PI;
        double ecc = solve_kepler(e, m);
        double x = a * (std::cos(ecc) - e), y = a * std::sqrt(1.0 - e * e) * std::sin(ecc);
        v = std::atan2(y, x);
        r = std::sqrt(x * x + y * y);
    } else {
        const double q = c.perihelion_distance;
        double w = PARABOLIC_FACTOR * t / (q * std::sqrt(q));
        double s = solve_parabolic(w);
        v = 2.0 * std::atan(s);
        r = q * (1.0 + s * s);
    }
    const double node = c.node_longitude * ERFA_DD2R;
    const double u = (c.perihelion_longitude - c.node_longitude) * ERFA_DD2R + v;   // argument of latitude
    const double i = c.inclination * ERFA_DD2R;
    double ecl[3] = {r * (std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(i)),
                     r * (std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(i)),
                     r * std::sin(u) * std::sin(i)};
    eraRxp(const_cast<double(*)[3]>(frame.ecliptic_to_gcrs), ecl, pos);
}

void precise_comet_place(const CometRecord& comet, const PreciseInstant& instant,
                         const Observer* observer, ApparentPlace& place, const CometFrame& frame) {
    CometContext context{&comet, &frame};
    place_from_heliocentric(comet_source, &context, instant, observer, place);
}

void precise_comet_place(const CometRecord& comet, const PreciseInstant& instant,
                         const Observer* observer, ApparentPlace& place, double equinox) {
    precise_comet_place(comet, instant, observer, place, comet_frame(equinox));
}
