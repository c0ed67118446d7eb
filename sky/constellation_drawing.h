// Drawing and erasing the constellation stick figures on a sky display
// through that display's projection. view: 0 Horizon, 1 Zenith, 2 Sky Map.
#pragma once
#include <cstdint>
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/sky_map_window.h"

// The points are placed by the ephemeris for the moment, as the stars are.
void draw_constellation_outline(const Ephemeris& ephemeris, int16_t view, const char* name, bool on,
                                double longitude, double latitude, double view_azimuth,
                                DayNumber day_number, double gmt_hours, const MapWindow& window,
                                bool enlarged);
void draw_all_outlines(const Ephemeris& ephemeris, int16_t view, bool on, double longitude,
                       double latitude, double view_azimuth, DayNumber day_number, double gmt_hours,
                       const MapWindow& window, bool enlarged);
