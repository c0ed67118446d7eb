// Find: type a wild-card name, confirm one of the comets, bodies or stars
// that match, and aim the sky display at it with the pick cursor on it.
#pragma once
#include <cstdint>

#include "pick/find_box.h"
#include "pick/find_view.h"
#include "pick/name_pattern.h"
#include "ephemeris/displayed_moment.h"
#include "ephemeris/ephemeris.h"

// kind: 0 Horizon, 1 Zenith, 2 Sky Map; moment: the one the display shows (its
// day_number and gmt_hours place the object, by the display's ephemeris).
// Returns 0 when nothing was chosen or shown, 1 when the cursor was placed on
// the object, 2 when the view was also changed (map window, horizon_azimuth or the zenith angle setting).
int16_t find_object(const Ephemeris& ephemeris, int16_t kind, const DisplayedMoment& moment,
                    MapWindow& map_window, double longitude, double latitude,
                    double& horizon_azimuth);
