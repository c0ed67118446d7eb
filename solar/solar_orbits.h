// The Solar Orbits display: the Sun in the middle, the planets and comets at
// their heliocentric places, seen from above the ecliptic (top view) or along
// it (edge-on view); zoom by whole AU, trails, printing, pick on the top view.
#pragma once
#include <cstdint>

#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

// Runs the view chosen by setup.orbit_view (1 top, otherwise edge-on) on the
// open graphics screen until Esc or the left-and-right chord. The time is
// the display's own copy. Returns 0.
int16_t run_solar_orbits(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone, CivilTime time,
                         int16_t update_mode, int16_t update_rate);
int16_t run_orbits_top_view(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone,
                            CivilTime time, int16_t update_mode, int16_t update_rate);
int16_t run_orbits_edge_view(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone,
                             CivilTime time, int16_t update_mode, int16_t update_rate);
