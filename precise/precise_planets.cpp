// Precise apparent places of the Sun and the planets.
#include "precise/precise_planets.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/pluto_series.h"
#include "precise/vsop87.h"

namespace {

constexpr double J2000 = 2451545.0;
constexpr double GAUSS_K2 = 0.01720209895 * 0.01720209895;   // the Sun's GM, AU^3/day^2
// Mean obliquity of J2000.0 (IAU 2006), the ecliptic of the Pluto series and
// of the phase sense.
constexpr double OBLIQUITY_J2000 = 84381.406 * ERFA_DAS2R;

void pluto_source(const void*, double tt, double pos[3]) { planet_heliocentric(9, tt, pos); }

// The observer's geocentric position, and whether there is one.
const double* observer_offset(const PreciseInstant& instant, const Observer* observer,
                              double off[3]) {
    off[0] = off[1] = off[2] = 0.0;
    if (!observer) return nullptr;
    observer_position(instant, *observer, off);
    return off;
}

}  // namespace

bool planet_heliocentric(int body, double tt, double pos[3]) {
    if (body == 9) {
        double l, b, r;
        pluto_heliocentric(J2000 + tt, l, b, r);
        l *= ERFA_DD2R;
        b *= ERFA_DD2R;
        double ecl[3] = {r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l),
                         r * std::sin(b)};
        double c = std::cos(OBLIQUITY_J2000), s = std::sin(OBLIQUITY_J2000);
        pos[0] = ecl[0];
        pos[1] = ecl[1] * c - ecl[2] * s;
        pos[2] = ecl[1] * s + ecl[2] * c;
        return true;
    }
    double pv[2][3];
    if (!vsop87_heliocentric(body, tt, pv)) return false;
    for (int i = 0; i < 3; ++i) pos[i] = pv[0][i];
    return true;
}

void place_from_heliocentric(HeliocentricSource source, const void* context,
                             const PreciseInstant& instant, const Observer* observer,
                             ApparentPlace& place, int steps) {
    double off[3];
    const double* at = observer_offset(instant, observer, off);
    double tau = 0.0;
    for (int step = 0; step < steps; ++step) {
        source(context, instant.tt - tau, place.heliocentric);
        for (int i = 0; i < 3; ++i)
            place.astrometric[i] = place.heliocentric[i] - instant.earth_helio[0][i] - off[i];
        tau = vector_length(place.astrometric) * LIGHT_DAYS_PER_AU;
    }
    finish_place(instant, true, place, at);
}

void finish_place(const PreciseInstant& instant, bool annual_aberration, ApparentPlace& place,
                  const double* observer_pos) {
    double direction[3], vel[3], seen[3];
    for (int i = 0; i < 3; ++i) seen[i] = place.astrometric[i];
    const double body_from_sun = vector_length(place.heliocentric);
    if (annual_aberration && body_from_sun > 0.0) {
        // Light bent by the Sun's gravity (eraLd), up to 1.75" at the limb
        // and still 0.4" for Pluto a degree from the Sun.
        double q[3], e[3], p[3], r;
        for (int i = 0; i < 3; ++i) e[i] = place.heliocentric[i] - place.astrometric[i];
        const double em = vector_length(e);
        // A body so far off (a comet line's absurd perihelion distance) that
        // the observer's place is lost in its rounding: no deflection to add.
        if (em > 0.0) {
            for (int i = 0; i < 3; ++i) {
                q[i] = place.heliocentric[i] / body_from_sun;
                e[i] /= em;
            }
            eraPn(place.astrometric, &r, p);
            eraLd(1.0, p, q, e, em, 1e-9, seen);
        }
    }
    if (observer_pos) observer_velocity(instant, observer_pos, vel);
    if (annual_aberration || observer_pos) {
        aberrate(instant, seen, direction, observer_pos ? vel : nullptr, annual_aberration);
    } else {
        for (int i = 0; i < 3; ++i) direction[i] = place.astrometric[i];
    }
    true_equatorial(instant, direction, place.ra, place.dec);
    place.distance = vector_length(place.astrometric);
    place.sun_distance = vector_length(place.heliocentric);
    if (place.sun_distance == 0.0) {
        place.phase_angle = 0.0;
        place.phase = 180.0;   // the Sun: the text the tables always show
        return;
    }
    // At the body, the angle between the Sun (-heliocentric) and the observer
    // (-astrometric).
    place.phase_angle = vector_angle(place.heliocentric, place.astrometric) * ERFA_DR2D;
    double cross[3];
    eraPxp(place.heliocentric, place.astrometric, cross);
    double pole[3] = {0.0, -std::sin(OBLIQUITY_J2000), std::cos(OBLIQUITY_J2000)};
    place.phase = eraPdp(cross, pole) >= 0.0 ? place.phase_angle : 360.0 - place.phase_angle;
}

bool precise_planet_place(int body, const PreciseInstant& instant, const Observer* observer,
                          ApparentPlace& place) {
    if (body == 0) {
        // The Sun: the heliocentric origin, seen from the Earth (its motion
        // about the barycentre during the 8 minutes of light time is 0.003").
        double off[3];
        const double* at = observer_offset(instant, observer, off);
        for (int i = 0; i < 3; ++i) {
            place.heliocentric[i] = 0.0;
            place.astrometric[i] = -instant.earth_helio[0][i] - off[i];
        }
        finish_place(instant, true, place, at);
        return true;
    }
    if (body == 9) {
        place_from_heliocentric(pluto_source, nullptr, instant, observer, place, 2);
        return true;
    }
    // The series give the velocity too: the planet at the emission time is
    // its position less the velocity times the light time, with the Sun's
    // pull over that time (what is left is below 0.001").
    double pv[2][3], off[3];
    if (!vsop87_heliocentric(body, instant.tt, pv)) return false;
    const double r = vector_length(pv[0]);
    const double pull = GAUSS_K2 / (r * r * r);
    const double* at = observer_offset(instant, observer, off);
    double tau = 0.0;
    for (int step = 0; step < 2; ++step) {
        for (int i = 0; i < 3; ++i) {
            place.heliocentric[i] = pv[0][i] - pv[1][i] * tau - 0.5 * pull * pv[0][i] * tau * tau;
            place.astrometric[i] = place.heliocentric[i] - instant.earth_helio[0][i] - off[i];
        }
        tau = vector_length(place.astrometric) * LIGHT_DAYS_PER_AU;
    }
    finish_place(instant, true, place, at);
    return true;
}
