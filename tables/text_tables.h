// The Distances, Rise/Set Times and Positions tables on the text screen, for
// the moment given (a copy that the table steps itself), the observer's civil
// time and what the caller hands over of its settings. Each refresh builds its
// displayed moment once and hands it to the rows, which take their places from
// the ephemeris for the observer.
#pragma once
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

struct TableParams {
    const int16_t* body_on = nullptr;   // 11 flags by BodyId
    double latitude = 0.0, longitude = 0.0;
    int16_t update_mode = 0, update_rate = 1;
    int16_t symbol_set = 0;              // the row colours
};

void show_distances_table(const Ephemeris& ephemeris, const TableParams& settings,
                          const CivilZone& zone, CivilTime time);
void show_rise_set_table(const Ephemeris& ephemeris, const TableParams& settings,
                         const CivilZone& zone, CivilTime time);
void show_positions_table(const Ephemeris& ephemeris, const TableParams& settings,
                          const CivilZone& zone, CivilTime time);
void show_update_prompt();
void show_stop_prompt();
