// The displayed moment: one GMT moment in every form the displays and tables
// read, built once a frame or refresh and handed to each of them.
#pragma once
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

class Ephemeris;

struct DisplayedMoment {
    CivilTime gmt;            // GMT month, day, year, hour, minute, second
    double gmt_hours;         // GMT hours of the day, 0 to 24
    DayNumber day_number;     // days since Jan 0 1980 (1 January 1980 00:00 GMT is 1.0)
    LocalDate local;          // local month, day, year, hour, minute: zone and daylight saving applied
    double local_hours;       // local hours of the day, 0 to 24
    bool dst;                 // daylight saving in effect
    double sidereal_hours;    // local sidereal time at the observer's longitude, hours 0 to 24
};

// zone: the observer's civil time; longitude: degrees, west positive; the
// sidereal time that of the ephemeris.
DisplayedMoment displayed_moment_of(const Ephemeris& ephemeris, const CivilTime& gmt,
                                    const CivilZone& zone, double longitude);
