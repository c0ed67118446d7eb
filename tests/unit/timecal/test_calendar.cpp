/*
 * Checks the calendar functions against tables of known dates and against one another. Day numbers
 * are compared with fixed values, then tested for linearity, then followed month by month through
 * the accepted years. The other tests take leap years, weekdays, the one-day carry and the month
 * tables. They share no changeable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "timecal/calendar.h"

namespace {

struct DayCase { int month, day, year, hour, minute, second; double expected; };

TEST(DayNumber, ReferenceDates) {
    // Noon on 4 July 1992: 12 years give 4380 days plus 3 leap days, July in a leap year adds 181
    // + 1, and 4.5 for the day and time makes 4569.5.
    const DayCase cases[] = {
        {1, 1, 1980, 0, 0, 0, 1.0},       {12, 31, 1979, 0, 0, 0, 0.0},
        {1, 0, 1980, 0, 0, 0, 0.0},       {1, 1, 1979, 0, 0, 0, -364.0},
        {1, 1, 1976, 0, 0, 0, -1460.0},   {3, 1, 1980, 0, 0, 0, 61.0},
        {7, 4, 1992, 12, 0, 0, 4569.5},   {1, 1, 2000, 0, 0, 0, 7306.0},
        {3, 1, 2000, 0, 0, 0, 7366.0},    {1, 1, 90, 0, 0, 0, 3654.0},
        {7, 5, 1992, 1, 30, 0, 4570.0625}, {12, 31, 2100, 0, 0, 0, 44195.0},
        {1, 1, 1901, 0, 0, 0, -28853.0},
    };
    for (const DayCase& c : cases)
        EXPECT_DOUBLE_EQ(day_number_of(c.month, c.day, c.year, c.hour, c.minute, c.second),
                         c.expected)
            << c.month << "/" << c.day << "/" << c.year;
    // The fraction 86399/86400 has no exact binary form, hence a tolerance here.
    EXPECT_NEAR(day_number_of(12, 31, 1999, 23, 59, 59), 7305.999988425925, 1e-9);
}

TEST(DayNumber, LinearInDayAndTime) {
    // March has 31 days, so 41 March must equal 10 April.
    EXPECT_DOUBLE_EQ(day_number_of(3, 1 + 40, 1992, 0, 0, 0), day_number_of(4, 10, 1992, 0, 0, 0));
    EXPECT_DOUBLE_EQ(day_number_of(7, 32, 1992, 0, 0, 0), day_number_of(8, 1, 1992, 0, 0, 0));
    EXPECT_DOUBLE_EQ(day_number_of(7, 4, 1992, 36, 0, 0), day_number_of(7, 5, 1992, 12, 0, 0));
    EXPECT_DOUBLE_EQ(day_number_of(7, 4, 1992, 0, -60, 0), day_number_of(7, 3, 1992, 23, 0, 0));
}

TEST(DayNumber, MatchesGregorianCountFrom1901To2100) {
    // Consecutive first days of the month differ by the month length.
    for (int year = 1901; year <= 2100; ++year)
        for (int month = 1; month <= 12; ++month) {
            int next_month = month == 12 ? 1 : month + 1, next_year = month == 12 ? year + 1 : year;
            // January 2101 would already count a leap day for 2100 and make December 2100 seem 32
            // days long, so that pair is left out.
            if (next_year > 2100) continue;
            // ASSERT leaves the test at the first wrong month instead of reporting up to 2399
            // pairs.
            ASSERT_DOUBLE_EQ(day_number_of(next_month, 1, next_year, 0, 0, 0) -
                                 day_number_of(month, 1, year, 0, 0, 0),
                             month_length(month, year))
                << month << "/" << year;
        }
}

TEST(Calendar, LeapYears) {
    const struct { int year; bool leap; } cases[] = {
        {1900, false}, {1992, true}, {2000, true}, {2100, false}, {1993, false}, {92, true}};
    for (const auto& c : cases) EXPECT_EQ(is_leap_year(c.year), c.leap) << c.year;
}

TEST(Calendar, DaysOfTheWeek) {
    const struct { int month, day, year, weekday; } cases[] = {
        {1, 1, 1980, 3}, {7, 4, 1992, 7}, {1, 1, 2000, 7}, {4, 2, 2000, 1},
        {3, 1, 1992, 1}, {2, 29, 1992, 7}, {12, 31, 1979, 2}, {1, 1, 1901, 3}, {7, 4, 92, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(day_of_week(c.month, c.day, c.year), c.weekday)
            << c.month << "/" << c.day << "/" << c.year;
}

TEST(Calendar, CarryOneDayEitherWay) {
    const struct { int hour, day, month, year, e_hour, e_day, e_month, e_year; } cases[] = {
        {24, 31, 12, 1991, 0, 1, 1, 1992},  {-1, 1, 3, 1992, 23, 29, 2, 1992},
        {-3, 1, 1, 1992, 21, 31, 12, 1991}, {-1, 1, 3, 1993, 23, 28, 2, 1993},
        {25, 28, 2, 1992, 1, 29, 2, 1992},  {25, 29, 2, 1992, 1, 1, 3, 1992},
        {10, 15, 6, 1992, 10, 15, 6, 1992}, {-12, 1, 5, 1992, 12, 30, 4, 1992},
    };
    for (const auto& c : cases) {
        // The carry changes its arguments through int16_t references, to which the int fields of
        // the table cannot bind. The copies also keep the starting values for the failure text.
        int16_t h = c.hour, d = c.day, m = c.month, y = c.year;
        carry_civil_time(h, d, m, y);
        EXPECT_EQ(h, c.e_hour) << c.hour << " " << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(d, c.e_day) << c.hour << " " << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(m, c.e_month) << c.hour << " " << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(y, c.e_year) << c.hour << " " << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(Calendar, HoursOfDayAndTables) {
    EXPECT_DOUBLE_EQ(hours_of_day(20, 30, 0), 20.5);
    EXPECT_DOUBLE_EQ(hours_of_day(1, 30, 36), 1.51);
    int total = 0;
    for (int m = 1; m <= 12; ++m) {
        // The running total before adding month m is the number of days before it, so the two
        // tables are checked against each other.
        EXPECT_EQ(DAYS_BEFORE_MONTH[m], total) << m;
        total += DAYS_IN_MONTH[m];
    }
    EXPECT_EQ(total, 365);
    EXPECT_EQ(DAYS_IN_MONTH[0], 0);
}

}  // namespace
