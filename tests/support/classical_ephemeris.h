// The classical ephemeris as the tests of the displays, tables and pick mode
// use it: one object for a test program, and the observer frame of the
// classical sidereal time for a moment.
#pragma once
#include "ephemeris/angles.h"
#include "ephemeris/classical_ephemeris.h"

inline const ClassicalEphemeris& classical_ephemeris() {
    static const ClassicalEphemeris ephemeris;
    return ephemeris;
}

inline ObserverFrame classical_frame(double latitude, double longitude, DayNumber day_number,
                                     double gmt_hours) {
    return observer_frame(
        latitude, local_sidereal_time(greenwich_sidereal_time(gmt_hours, day_number), longitude));
}
