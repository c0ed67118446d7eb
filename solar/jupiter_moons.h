// The Jupiter's Moons display: Jupiter's disc in the middle of the screen and
// Io, Europa, Ganymede and Callisto moving on their orbits, seen at a tilt
// that the arrow keys change; zoom, trails, orbit paths and printing.
#pragma once
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

// Runs the display on the open graphics screen until Esc or the left-and-right
// chord; the time fields are the display's own copy. Returns 0.
int16_t run_jupiter_moons(const Ephemeris& ephemeris, int16_t trails_on, const CivilZone& zone, CivilTime time,
                          int16_t update_mode, int16_t update_rate);
// The static picture: legend, Jupiter's disc, orbit paths and the two labels.
void draw_moon_base(double width, double tilt, bool orbits);
