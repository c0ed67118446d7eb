// The displayed moment: one GMT moment in every form the displays and tables
// read, built once a frame or refresh and handed to each of them.
#pragma once
#include "services/civil_time.h"

struct DisplayedMoment {
    CivilTime gmt;            // GMT month, day, year, hour, minute, second
    double gmt_hours;         // GMT hours of the day, 0 to 24
    DayNumber day_number;     // days since Jan 0 1980 (1 January 1980 00:00 GMT is 1.0)
    LocalDate local;          // local month, day, year, hour: zone and daylight saving applied
    double local_hours;       // local hours of the day, 0 to 24
    double sidereal_hours;    // local sidereal time at the observer's longitude, hours 0 to 24
    TimeZone zone;            // the zone and rule the local fields were made in
};

// longitude: degrees, west positive.
DisplayedMoment displayed_moment_of(const CivilTime& gmt, const TimeZone& zone, double longitude);
