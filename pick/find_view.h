// Whether a found object lies in the current view, and moving the Sky Map
// window onto it.
#pragma once
#include "sky/sky_map_window.h"

// The open window view_azimuth +- half_width, taken through north when it wraps.
bool horizon_view_contains(double az, double view_azimuth, double half_width);
// Strictly between the declinations, inclusively between the right ascensions
// (left_ra < right_ra: the window spans 0 h).
bool map_contains(double ra, double dec, const MapWindow& window);
// Keeps both spans and centres the window on (ra, dec); declinations unbounded.
void recentre_map(double ra, double dec, MapWindow& window);
