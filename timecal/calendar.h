// Civil dates and day numbers: days since Jan 0 1980 (1 January 1980 00:00
// is day 1.0), the Gregorian leap years, weekdays and the one-day carry.
// A year below 1000 stands for 1900 plus the year everywhere here.
#pragma once
#include <cstdint>
#include "services/civil_time.h"

// Indexed by month 1..12; index 0 is 0. February's leap day is added by the reader.
extern const int16_t DAYS_IN_MONTH[13];
// Days of a common year before the first of the month, indexed by month 1..12.
extern const int16_t DAYS_BEFORE_MONTH[13];

// Linear in day, hour, minute and second, so out-of-range values are allowed.
DayNumber day_number_of(int16_t month, int16_t day, int16_t year, int16_t hour, int16_t minute,
                        int16_t second);
bool is_leap_year(int year);
int day_of_week(int month, int day, int year);          // 1 Sunday .. 7 Saturday
// Brings hour, day and month back into range after a shift of at most one day;
// returns the length of the month looked at last.
int carry_civil_time(int16_t& hour, int16_t& day, int16_t& month, int16_t& year);
double hours_of_day(int hour, int minute, int second);
// Length of a month (1..12) in a year, February 29 days in leap years.
int month_length(int month, int year);
int full_year(int year);                                // 92 -> 1992
// The years whose day numbers follow the calendar exactly: the settings and
// the stepped moments of the displays stay inside them.
constexpr int FIRST_ACCEPTED_YEAR = 1901, LAST_ACCEPTED_YEAR = 2100;
