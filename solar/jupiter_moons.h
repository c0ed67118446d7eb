// The Jupiter's Moons display: Jupiter's disc in the middle of the screen and
// Io, Europa, Ganymede and Callisto moving on their orbits, seen at a tilt
// that the arrow keys change; zoom, trails, orbit paths and printing.
#pragma once
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "sky/display_params.h"
#include "ephemeris/ephemeris.h"
#include "sky/display_params.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"
#include "solar/moon_view.h"

// What the main loop hands over. After the display `view` holds the zoom,
// tilt and orbit paths as the user left them, for the caller to keep.
// Of the common part: the ephemeris and observer (the displayed moment's
// sidereal time), the zone, time, trails, updating, symbol set (Jupiter's
// colour) and printer passes.
struct MoonDisplayParams : DisplayParams {
    MoonView view = initial_moon_view();
};

// Runs the display on the open graphics screen until Esc or the left-and-right
// chord. Returns 0.
int16_t run_jupiter_moons(MoonDisplayParams& params);
// The static picture: legend, Jupiter's disc, orbit paths and the two labels.
void draw_moon_base(const MoonView& view, int16_t symbol_set);
