// The Distances, Rise/Set Times and Positions tables on the text screen, for
// the moment given (a copy that the table steps itself), the observer's civil
// time and the settings' body_on flags, update_mode, update_rate, latitude and
// longitude. Each refresh builds its displayed moment once and hands it to the
// rows, which take their places from the ephemeris for the settings' observer.
#pragma once
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "services/menu_setup.h"
#include "timecal/civil_zone.h"

void show_distances_table(const Ephemeris& ephemeris, const MenuSetup& settings,
                          const CivilZone& zone, CivilTime time);
void show_rise_set_table(const Ephemeris& ephemeris, const MenuSetup& settings,
                         const CivilZone& zone, CivilTime time);
void show_positions_table(const Ephemeris& ephemeris, const MenuSetup& settings,
                          const CivilZone& zone, CivilTime time);
void show_update_prompt();
void show_stop_prompt();
