// The Solar Orbits display: the Sun in the middle, the planets and comets at
// their heliocentric places, seen from above the ecliptic (top view) or along
// it (edge-on view); zoom by whole AU, trails, printing, pick on the top view.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"
#include "sky/display_params.h"
#include "solar/orbit_commands.h"

// What the main loop hands over. After the display `scales` holds the
// views' scales as the user left them, for the caller to keep.
// The observer is where a picked body is seen from.
struct OrbitDisplayParams : DisplayParams {
    int16_t orbit_view = 1;               // 1 top, otherwise edge-on
    OrbitScales scales;
};

// Runs the view that params.orbit_view chooses on the open graphics screen
// until Esc or the left-and-right chord. Returns 0.
int16_t run_solar_orbits(OrbitDisplayParams& params);
int16_t run_orbits_top_view(OrbitDisplayParams& params);
int16_t run_orbits_edge_view(OrbitDisplayParams& params);
