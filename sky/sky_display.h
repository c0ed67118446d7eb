// The loop that runs the Horizon, Zenith and Sky Map displays: frame after
// frame it moves every symbol to where the displayed moment puts it, reacts
// to keys and mouse chords between stars, and steps the moment.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/display_hooks.h"
#include "sky/display_params.h"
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
struct SkyDisplayParams : DisplayParams {
    SkyDisplayKind kind = SKY_HORIZON;
    int16_t enlarged_stars = 0;
    double third_cutoff = 4.2;           // the faintest magnitude drawn
    SkyView view;
    SkyDisplayState kept;
};

int16_t run_sky_display(SkyDisplayParams& params);   // 0 when the user leaves

