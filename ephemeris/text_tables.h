// The Distances, Rise/Set Times and Positions tables on the text screen, for
// the moment given (a copy that the table steps itself).
#pragma once
#include <cstdint>

#include "services/civil_time.h"

void show_distances_table(int16_t body_on[11], CivilTime time, int16_t time_zone,
                          int16_t update_mode, int16_t update_rate);
void show_rise_set_table(int16_t body_on[11], CivilTime time, int16_t time_zone,
                         int16_t update_mode, int16_t update_rate, double latitude,
                         double longitude);
void show_positions_table(int16_t body_on[11], CivilTime time, int16_t time_zone,
                          int16_t update_mode, int16_t update_rate, double latitude,
                          double longitude);
void show_update_prompt();
void show_stop_prompt();
