// The Solar Orbits display: the Sun in the middle, the planets and comets at
// their heliocentric places, seen from above the ecliptic (top view) or along
// it (edge-on view); zoom by whole AU, trails, printing, pick on the top view.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"
#include "sky/display_hooks.h"
#include "solar/orbit_commands.h"

// What the main loop hands over. After the display `scales` holds the
// views' scales as the user left them, for the caller to keep.
struct OrbitDisplayParams {
    const Ephemeris* ephemeris = nullptr; // what places every object
    const Catalogue* catalogue = nullptr; // the comets drawn and picked
    const int16_t* body_on = nullptr;     // 11 flags by BodyId
    int16_t trails_on = 0;                // initial setting; the view toggles its own copy
    CivilZone zone;                       // the observer's civil time
    double longitude = 0, latitude = 0;   // where a picked body is seen from
    CivilTime time{};                     // the display's own copy
    int16_t update_mode = 0, update_rate = 1;
    int16_t comets_on = 1;
    int16_t orbit_view = 1;               // 1 top, otherwise edge-on
    int16_t symbol_set = 0;
    int16_t printer_passes = 1;
    const DisplayHooks* hooks = nullptr;  // pick mode of the top view
    OrbitScales scales;
};

// Runs the view that params.orbit_view chooses on the open graphics screen
// until Esc or the left-and-right chord. Returns 0.
int16_t run_solar_orbits(OrbitDisplayParams& params);
int16_t run_orbits_top_view(OrbitDisplayParams& params);
int16_t run_orbits_edge_view(OrbitDisplayParams& params);
