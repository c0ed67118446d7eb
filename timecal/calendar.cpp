/*
 * Turns civil dates into day numbers and weekdays, and carries a shifted time over one midnight.
 * Years go through full_year before any leap-year or century arithmetic, so short forms such as 92
 * work as well. The month tables hold a common year, and month_length and day_number_of add the
 * leap day themselves. Nothing is remembered between calls.
 */
#include "timecal/calendar.h"

const int16_t DAYS_IN_MONTH[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int16_t DAYS_BEFORE_MONTH[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

int full_year(int year) { return year < 1000 ? year + 1900 : year; }

bool is_leap_year(int year) {
    year = full_year(year);
    if (year % 400 == 0) return true;
    if (year % 100 == 0) return false;
    return year % 4 == 0;
}

int month_length(int month, int year) {
    if (month < 1 || month > 12) return 31;      // never indexes outside the table
    return DAYS_IN_MONTH[month] + (month == 2 && is_leap_year(year) ? 1 : 0);
}

DayNumber day_number_of(int16_t month, int16_t day, int16_t year, int16_t hour, int16_t minute,
                        int16_t second) {
    int32_t full = full_year(year);
    int32_t years = full - 1980;
    double d = 365.0 * years;
    // Leap days of the whole years between 1980 and this one, every fourth year.
    if (years >= 0)
        d += (years + 3) / 4;
    else
        d -= (-years) / 4;
    if (month > 2 && is_leap_year(full)) d += 1;
    if (month >= 1 && month <= 12) d += DAYS_BEFORE_MONTH[month];
    d += day;
    d += hour / 24.0;
    d += minute / 1440.0;
    d += second / 86400.0;
    return d;
}

// Rounds down for negative values too, where plain division rounds toward zero: -1 by 4 gives -1.
static int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int day_of_week(int month, int day, int year) {
    // Zeller's congruence with January and February counted as months 13 and
    // 14 of the year before.
    year = full_year(year);
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    int k = year - 100 * floor_div(year, 100);
    int j = floor_div(year, 100);
    int h = day + floor_div(13 * (month + 1), 5) + k + floor_div(k, 4) + floor_div(j, 4) + 5 * j;
    h = ((h % 7) + 7) % 7;                       // 0 Saturday, 1 Sunday, ...
    return h == 0 ? 7 : h;
}

int carry_civil_time(int16_t& hour, int16_t& day, int16_t& month, int16_t& year) {
    if (hour > 23) {
        hour = hour % 24;
        day += 1;
    }
    int len = month_length(month, year);
    // The day restarts at 1 whatever the surplus, so a shift must not pass more than one month
    // end.
    if (day > len) {
        day = 1;
        month += 1;
    }
    if (month > 12) {
        month = 1;
        year += 1;
    }
    if (hour < 0) {
        hour += 24;
        day -= 1;
    }
    if (day < 1) {
        month -= 1;
        // Month 0 here means December of the year before; the year itself is lowered further down.
        len = month_length(month == 0 ? 12 : month, year);
        day = len;
    }
    if (month < 1) {
        month = 12;
        year -= 1;
    }
    return len;
}

double hours_of_day(int hour, int minute, int second) {
    return hour + minute / 60.0 + second / 3600.0;
}
