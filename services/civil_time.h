// A civil moment and the day count every position routine takes.
#pragma once
#include <cstdint>

#include "services/setting_types.h"

// Month, day, year, hour, minute, second, in that order. A year below 1000
// means 1900 plus the year.
struct CivilTime {
    int16_t month, day, year, hour, minute, second;
};

// The local date and hour of a moment (its minutes and seconds are those of
// the GMT moment): month, day, year, hour, in that order.
struct LocalDate {
    int16_t month, day, year, hour;
};

// Days since Jan 0 1980: 1 January 1980 00:00 GMT is 1.0.
using DayNumber = double;

// The observer's civil zone: whole hours west of Greenwich and the
// daylight-saving rule in force there.
struct TimeZone {
    int16_t hours = 0;
    DstRule dst_rule = DST_US;
};
