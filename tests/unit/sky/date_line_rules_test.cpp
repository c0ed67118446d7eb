// The date line of the displayed moment: what it shows and where it stands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/classical_ephemeris.h"
#include "ephemeris/displayed_moment.h"
#include "sky/status_lines.h"
#include "timecal/time_stepping.h"

namespace {

// 4 July 1992, 20:30 daylight time at 93.21 W, zone 6: 01:30 GMT on the 5th.
const CivilTime EVENING = {7, 5, 1992, 1, 30, 0};

TEST(DateLineRules, ShowsLocalOrSiderealTime) {
    const DisplayedMoment m =
        displayed_moment_of(classical_ephemeris(), EVENING, whole_hour_zone(6, DST_US), 93.21);
    char text[DATE_LINE_SIZE];
    EXPECT_DOUBLE_EQ(date_line_hours(m, false), 20.5);
    EXPECT_STREQ(format_date_line(m.local.month, m.local.day, m.local.year,
                                  date_line_hours(m, false), m.dst, text),
                 " 7/04/1992  20:30:00 DST");
    const double shown = date_line_hours(m, true);
    EXPECT_DOUBLE_EQ(shown, -m.sidereal_hours);
    const std::string sidereal = format_date_line(m.local.month, m.local.day, m.local.year,
                                                  shown, m.dst, text);
    EXPECT_EQ(sidereal.substr(0, 13), " 7/04/1992  1");
    EXPECT_NE(sidereal.find(" Sidereal"), std::string::npos) << sidereal;
}

TEST(DateLineRules, PositionWithTrails) {
    struct Case {
        bool trails, first;
        int position;
        bool first_after;
    } cases[] = {
        {false, true, 2, true},
        {false, false, 2, false},
        {true, true, 1, false},    // the first line stays as the start of the trails
        {true, false, 3, false},
    };
    for (const Case& c : cases) {
        bool first = c.first;
        EXPECT_EQ(date_line_position(c.trails, first), c.position)
            << c.trails << " " << c.first;
        EXPECT_EQ(first, c.first_after);
    }
    // With trails on, a redraw gives one position-1 line, then position 3 only.
    bool first = true;
    int seen[4] = {};
    for (int frame = 0; frame < 5; ++frame) ++seen[date_line_position(true, first)];
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[3], 4);
}

}  // namespace
