// The three sky geometries (Horizon, Zenith, Sky Map): their static frames,
// the mapping of a sky position to a pixel with the common symbol drawing
// rule, and the two plotting operations of the Solar Orbits display.
// Positions not visible come back as x = y = -1; a negative kind only asks
// for the position and draws nothing.
#pragma once
#include <cstdint>

#include "sky/sky_map_window.h"

constexpr double MAP_MARGIN = 0.12;          // Sky Map side margin, fraction of max_x

// Below these altitudes the Horizon and the Zenith display show nothing:
// project_horizon and project_zenith give x = y = -1 whatever the azimuth.
double horizon_lowest_altitude();
double zenith_lowest_altitude();

void project_horizon(double alt, double az, double view_azimuth, int16_t kind, bool trails,
                     int16_t& x, int16_t& y, int16_t moon_phase, bool enlarged, double magnitude);
void project_zenith(double alt, double az, int16_t kind, bool trails, int16_t& x, int16_t& y,
                    int16_t moon_phase, bool enlarged, double magnitude);
void project_sky_map(double ra, double dec, int16_t kind, bool trails, int16_t& x, int16_t& y,
                     int16_t moon_phase, const MapWindow& window, bool enlarged,
                     double magnitude);

void draw_horizon_frame(double view_azimuth, int16_t update_mode, int16_t update_rate);
void draw_zenith_frame(int16_t update_mode, int16_t update_rate);
void draw_sky_map_frame(bool first_time, int16_t update_mode, int16_t update_rate,
                        const MapWindow& window);

void plot_orbit_top(double angle, double radius, int16_t kind, double scale, bool trails,
                    int16_t& x, int16_t& y);
void plot_orbit_edge(double angle, double radius, double height, int16_t kind, double scale,
                     bool trails, int16_t& x, int16_t& y);
