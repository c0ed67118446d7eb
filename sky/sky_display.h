// The loop that runs the Horizon, Zenith and Sky Map displays: frame after
// frame it moves every symbol to where the displayed moment puts it, reacts
// to keys and mouse chords between stars, and steps the moment.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/display_hooks.h"
#include "sky/projections.h"
#include "sky/sky_commands.h"
#include "timecal/civil_zone.h"
#include "sky/sky_map_window.h"

// What the sky displays keep from one use to the next: the date line showing
// local sidereal time instead of local time, and the whole-sky Sky Map.
struct SkyDisplayState {
    bool sidereal_shown = false;
    FullMapView full_map;
};

// What the main loop hands over; the stars and comets are the catalogue's.
// After the display `view` and `kept` hold what the user made of them (the
// Horizon's direction, the zenith angle find lowered, the Sky Map's window),
// for the caller to keep.
struct SkyDisplayParams {
    SkyDisplayKind kind = SKY_HORIZON;
    const Ephemeris* ephemeris = nullptr;   // what places every object
    const Catalogue* catalogue = nullptr;   // the stars and comets drawn
    const int16_t* body_on = nullptr;    // 11 flags by BodyId
    double longitude = 0, latitude = 0;
    CivilZone zone;                      // the observer's civil time
    CivilTime time{};                    // the displayed moment in GMT, the loop's copy
    int16_t trails_on = 0;               // initial setting; the loop toggles its own copy
    int16_t update_mode = 0, update_rate = 1;
    int16_t enlarged_stars = 0;
    int16_t stars_on = 1, comets_on = 1;
    double third_cutoff = 4.2;           // the faintest magnitude drawn
    int16_t symbol_set = 0;
    int16_t printer_passes = 1;
    const DisplayHooks* hooks = nullptr; // pick mode and find; none: their keys do nothing
    SkyView view;
    SkyDisplayState kept;
};

int16_t run_sky_display(SkyDisplayParams& params);   // 0 when the user leaves

