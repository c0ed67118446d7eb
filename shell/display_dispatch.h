// The graphic displays of main menu keys 1 to 6 and the pick cursor they
// share. Each takes the settings record whole and the moment to start from
// (its own copy, which the display steps).
#pragma once
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "services/menu_setup.h"
#include "timecal/civil_zone.h"

int16_t create_pick_cursor();   // once at start-up, with graphics open; 0 or -1
void install_display_hooks();   // pick mode and find for the displays; once at start-up
// kind 0 Horizon, 1 Zenith, 2 Sky Map (on sky_map_window), over the star list
// of the catalogue; the Horizon's view
// direction goes back into settings.horizon_azimuth.
// The places come from the program's ephemeris.
void show_sky_display(const Ephemeris& ephemeris, int16_t kind, MenuSetup& settings,
                      const CivilZone& zone, CivilTime time);
void show_solar_orbits(const Ephemeris& ephemeris, MenuSetup& settings, const CivilZone& zone,
                       CivilTime time);
void show_jupiter_moons(const Ephemeris& ephemeris, const MenuSetup& settings,
                        const CivilZone& zone, CivilTime time);
void show_object_sizes(const MenuSetup& settings);
