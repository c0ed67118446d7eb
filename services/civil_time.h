// A civil moment and the day count every position routine takes.
#pragma once
#include <cstdint>

// Month, day, year, hour, minute, second, in that order. A year below 1000
// means 1900 plus the year.
struct CivilTime {
    int16_t month, day, year, hour, minute, second;
};

// The local date, hour and minute of a moment (its seconds are those of the
// GMT moment; so are its minutes in a zone of whole hours): month, day, year,
// hour, minute, in that order.
struct LocalDate {
    int16_t month, day, year, hour, minute;
};

// Days since Jan 0 1980: 1 January 1980 00:00 GMT is 1.0.
using DayNumber = double;
