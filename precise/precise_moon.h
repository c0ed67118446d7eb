// The Moon's precise apparent place by ELP 2000-82B (elp82b.h; within 0.8"
// of DE405), with its light time, precession and nutation of date,
// topocentric for an observer. Its annual aberration is left out on purpose:
// for a body that travels with the Earth it cancels against the Earth's
// motion during the light time; the observer's diurnal aberration stays.
#pragma once
#include "precise/precise_planets.h"

constexpr double KM_PER_AU = 149597870.7;

// Geocentric when observer is null. place.phase is the elongation (0 new,
// 180 full Moon), place.phase_angle the angle Sun-Moon-observer.
void precise_moon_place(const PreciseInstant& instant, const Observer* observer,
                        ApparentPlace& place);
// The Moon's equatorial horizontal parallax (degrees) for a geocentric
// distance in AU.
double moon_parallax(double distance_au);
