// The displayed moment in the forms a sky display frame needs, and where and
// how its date line is written.
#pragma once
#include <cstdint>
#include "services/civil_time.h"

struct SkyMoment {
    DayNumber day_number;
    double gmt_hours;
    int16_t local_month, local_day, local_year, local_hour;
    double local_hours;
    double sidereal_hours;        // local sidereal time
};

SkyMoment sky_moment_of(const CivilTime& gmt, int zone, double longitude);
// The time the date line shows: local hours, or minus the sidereal time.
double date_line_hours(const SkyMoment& moment, bool sidereal);
// 2 (centred) with trails off; with trails on 1 (left standing) on the first
// frame after a redraw, which clears that flag, else 3.
int date_line_position(bool trails, bool& first_after_redraw);
