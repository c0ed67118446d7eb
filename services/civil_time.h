// A civil moment and the day count every position routine takes.
#pragma once
#include <cstdint>

// Month, day, year, hour, minute, second, in that order. A year below 1000
// means 1900 plus the year.
struct CivilTime {
    int16_t month, day, year, hour, minute, second;
};

// Days since Jan 0 1980: 1 January 1980 00:00 GMT is 1.0.
using DayNumber = double;
