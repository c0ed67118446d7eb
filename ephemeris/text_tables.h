// The Distances, Rise/Set Times and Positions tables on the text screen, for
// the moment given (a copy that the table steps itself) and what the caller
// hands over of its settings. Each refresh builds its displayed moment once
// and hands it to the rows.
#pragma once
#include <cstdint>

#include "services/civil_time.h"
#include "timecal/civil_zone.h"

struct TableParams {
    const int16_t* body_on = nullptr;   // 11 flags by BodyId
    double latitude = 0.0, longitude = 0.0;
    CivilZone zone;                      // the observer's civil time
    int16_t update_mode = 0, update_rate = 1;
    int16_t symbol_set = 0;              // the row colours
};

void show_distances_table(const TableParams& params, CivilTime time);
void show_rise_set_table(const TableParams& params, CivilTime time);
void show_positions_table(const TableParams& params, CivilTime time);
void show_update_prompt();
void show_stop_prompt();
