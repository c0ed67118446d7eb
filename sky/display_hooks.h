// Pick mode and find as the displays reach them. The sky and solar system
// displays sit below pick mode, so they call it through these hooks, which
// the program installs before any display runs; a hook left empty makes its
// key do nothing.
#pragma once
#include <cstdint>

#include "ephemeris/displayed_moment.h"
#include "ephemeris/ephemeris.h"
#include "sky/sky_map_window.h"

enum PickView : int16_t { PICK_HORIZON = 0, PICK_ZENITH = 1, PICK_SKY_MAP = 2, PICK_ORBIT_TOP = 3 };

// What the calling display hands over; pick mode changes none of it.
struct PickContext {
    const Ephemeris* ephemeris = nullptr;   // the display's own
    int16_t view = PICK_HORIZON;
    double horizon_azimuth = 0, latitude = 0, longitude = 0;
    DisplayedMoment moment{};            // the moment shown: its day_number and gmt_hours
    const int16_t* body_on = nullptr;    // 11 flags by BodyId
    MapWindow map_window = {0, 0, 0, 0};  // the Sky Map's window
    int16_t enlarged_stars = 0;
    int16_t orbit_scale = 0;
};

struct DisplayHooks {
    void (*pick_mode)(const PickContext& context) = nullptr;
    // The find dialog of the sky displays (kind 0 Horizon, 1 Zenith, 2 Sky
    // Map): 0 nothing chosen, 1 the cursor placed, 2 the view changed too.
    int16_t (*find_object)(const Ephemeris& ephemeris, int16_t kind, const DisplayedMoment& moment,
                           MapWindow& map_window, double longitude, double latitude,
                           double& horizon_azimuth) = nullptr;
};

extern DisplayHooks display_hooks;
