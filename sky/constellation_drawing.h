// Drawing and erasing the constellation stick figures on a sky display
// through that display's projection. view: 0 Horizon, 1 Zenith, 2 Sky Map.
#pragma once
#include <cstdint>
#include "ephemeris/ephemeris.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/projections.h"

// The display an outline is drawn on: which geometry and what it looks at,
// the observer and the moment, and the ephemeris that places its points as
// it places the stars.
struct OutlineView {
    const Ephemeris* ephemeris = nullptr;
    int16_t view = 0;
    SkyView sky;
    double longitude = 0, latitude = 0;
    DayNumber day_number = 0;
    double gmt_hours = 0;
};

void draw_constellation_outline(const OutlineView& view, const char* name, bool on);
void draw_all_outlines(const OutlineView& view, bool on);
