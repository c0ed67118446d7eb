// The loop that runs the Horizon, Zenith and Sky Map displays: frame after
// frame it moves every symbol to where the displayed moment puts it, reacts
// to keys and mouse chords between stars, and steps the moment.
#pragma once
#include <cstdint>
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/sky_commands.h"
#include "timecal/civil_zone.h"
#include "sky/sky_map_window.h"

// What the main loop hands over. body_on and horizon_azimuth are the caller's
// own fields; the stars are the catalogue's star_list, and the Sky Map works
// on sky_map_window.
struct SkyDisplayParams {
    SkyDisplayKind kind;
    int16_t* body_on;             // 11 flags by BodyId
    double longitude, latitude;
    double* horizon_azimuth;      // view direction of the Horizon display
    int16_t trails_on;            // initial setting; the loop toggles its own copy
    CivilZone zone;               // the observer's civil time
    CivilTime time;               // the displayed moment in GMT, the loop's copy
    int16_t update_mode, update_rate;
    int16_t enlarged_stars;
    const Ephemeris* ephemeris;   // what places every object
};

int16_t run_sky_display(SkyDisplayParams& params);   // 0 when the user leaves


// Kept for the whole run: the date line shows local sidereal time instead of
// local time. (full_map_view, the whole-sky Sky Map, lives with the window.)
extern bool sidereal_shown;
