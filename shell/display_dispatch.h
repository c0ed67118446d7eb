// The graphic displays of main menu keys 1 to 6 and the pick cursor they
// share, with the arguments the main loop hands over.
#pragma once
#include <cstdint>
#include "services/civil_time.h"

struct StarRecord;

int16_t create_pick_cursor();   // once at start-up, with graphics open; 0 or -1
void install_display_hooks();   // pick mode and find for the displays; once at start-up
void show_sky_display(int16_t kind, StarRecord* stars, int16_t (&body_on)[11], double longitude,
                      double latitude, double& horizon_azimuth, int16_t trails_on,
                      int16_t time_zone, CivilTime time, int16_t update_mode, int16_t update_rate,
                      int16_t enlarged_stars);   // the Sky Map (kind 2) on sky_map_window
void show_solar_orbits(int16_t (&body_on)[11], int16_t trails_on, int16_t time_zone,
                       CivilTime time, int16_t update_mode, int16_t update_rate);
void show_jupiter_moons(int16_t trails_on, int16_t time_zone, CivilTime time,
                        int16_t update_mode, int16_t update_rate);
void show_object_sizes(int16_t object_a, int16_t object_b);
