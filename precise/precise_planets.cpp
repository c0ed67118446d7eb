// Precise apparent places of the Sun and the planets.
#include "precise/precise_planets.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/pluto_series.h"

namespace {

constexpr double J2000 = 2451545.0;
// Mean obliquity of J2000.0 (IAU 2006), the ecliptic of the Pluto series and
// of the phase sense.
constexpr double OBLIQUITY_J2000 = 84381.406 * ERFA_DAS2R;

// eraPlan94's numbering of the planets by BodyId.
int plan94_number(int body) {
    switch (body) {
        case 1: return 1;
        case 2: return 2;
        case 4: return 4;
        case 5: return 5;
        case 6: return 6;
        case 7: return 7;
        case 8: return 8;
        default: return 0;
    }
}

void pluto_source(const void*, double tt, double pos[3]) { planet_heliocentric(9, tt, pos); }

void observer_offset(const PreciseInstant& instant, const Observer* observer, double off[3]) {
    off[0] = off[1] = off[2] = 0.0;
    if (observer) observer_position(instant, *observer, off);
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
    int np = plan94_number(body);
    if (np == 0) return false;
    double pv[2][3];
    eraPlan94(J2000, tt, np, pv);   // the warnings outside 1000..3000 still give a position
    for (int i = 0; i < 3; ++i) pos[i] = pv[0][i];
    return true;
}

void place_from_heliocentric(HeliocentricSource source, const void* context,
                             const PreciseInstant& instant, const Observer* observer,
                             ApparentPlace& place, int steps) {
    double off[3];
    observer_offset(instant, observer, off);
    double tau = 0.0;
    for (int step = 0; step < steps; ++step) {
        source(context, instant.tt - tau, place.heliocentric);
        for (int i = 0; i < 3; ++i)
            place.astrometric[i] = place.heliocentric[i] - instant.earth_helio[0][i] - off[i];
        tau = vector_length(place.astrometric) * LIGHT_DAYS_PER_AU;
    }
    finish_place(instant, true, place);
}

void finish_place(const PreciseInstant& instant, bool aberration, ApparentPlace& place) {
    double direction[3];
    if (aberration) {
        aberrate(instant, place.astrometric, direction);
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
        observer_offset(instant, observer, off);
        for (int i = 0; i < 3; ++i) {
            place.heliocentric[i] = 0.0;
            place.astrometric[i] = -instant.earth_helio[0][i] - off[i];
        }
        finish_place(instant, true, place);
        return true;
    }
    if (body == 9) {
        place_from_heliocentric(pluto_source, nullptr, instant, observer, place, 2);
        return true;
    }
    int np = plan94_number(body);
    if (np == 0) return false;
    // eraPlan94 gives the velocity too: the planet at the emission time is
    // its position less the velocity times the light time (the curvature of
    // the orbit over those minutes is below 0.05").
    double pv[2][3], off[3];
    eraPlan94(J2000, instant.tt, np, pv);
    observer_offset(instant, observer, off);
    double tau = 0.0;
    for (int step = 0; step < 2; ++step) {
        for (int i = 0; i < 3; ++i) {
            place.heliocentric[i] = pv[0][i] - pv[1][i] * tau;
            place.astrometric[i] = place.heliocentric[i] - instant.earth_helio[0][i] - off[i];
        }
        tau = vector_length(place.astrometric) * LIGHT_DAYS_PER_AU;
    }
    finish_place(instant, true, place);
    return true;
}
