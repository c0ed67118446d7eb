// Precise apparent places of the Sun and the planets: Mercury to Neptune by
// the VSOP87 series (vsop87.h), Pluto by Meeus's periodic terms, the Earth by eraEpv00; light
// time, annual aberration, precession and nutation to the true equator and
// equinox of date; topocentric for an observer. Also the common last step
// used for the Moon and the comets.
#pragma once
#include "precise/precise_frame.h"

struct ApparentPlace {
    double ra = 0.0, dec = 0.0;     // hours 0..24, degrees; true equator and equinox of date
    double distance = 0.0;          // AU from the observer (the Earth's centre without one)
    double sun_distance = 0.0;      // AU, the body from the Sun (0 for the Sun)
    double phase_angle = 0.0;       // degrees 0..180, the angle Sun-body-observer
    // Degrees 0..360. A planet or comet: the phase angle, past 180 when the
    // observer is east of the Sun as seen from the body (the sense of the
    // classical phase q); the Moon: its elongation, the Sun's ecliptic
    // longitude minus the Moon's (0 new, 180 full Moon).
    double phase = 0.0;
    double astrometric[3] = {};     // body minus observer, light-time corrected, AU, GCRS axes
    double heliocentric[3] = {};    // the body from the Sun at the emission time, AU
};

// Heliocentric position (AU, GCRS axes) of a planet 1, 2, 4..9 (BodyId) for
// days of TT from J2000.0; false for any other body.
bool planet_heliocentric(int body, double tt, double pos[3]);

// The Sun (0) or a planet 1, 2, 4..9; geocentric when observer is null.
// False for any other body.
bool precise_planet_place(int body, const PreciseInstant& instant, const Observer* observer,
                          ApparentPlace& place);

// A body given by its heliocentric position for a TT (days from J2000.0):
// light time by iteration, annual aberration, topocentric for an observer.
using HeliocentricSource = void (*)(const void* context, double tt, double pos[3]);
// `steps` evaluations of the source: 2 suffice for a slow body (Pluto moves
// 0.003" in the light time's own error), 3 for a comet near the Earth.
void place_from_heliocentric(HeliocentricSource source, const void* context,
                             const PreciseInstant& instant, const Observer* observer,
                             ApparentPlace& place, int steps = 3);
// The last step for a body whose observer-relative astrometric vector and
// heliocentric vector are filled in: aberration (annual when asked, and the
// diurnal part of an observer at `observer_pos`, null for the Earth's
// centre), the place of date, distances and phase angles.
void finish_place(const PreciseInstant& instant, bool annual_aberration, ApparentPlace& place,
                  const double* observer_pos = nullptr);
