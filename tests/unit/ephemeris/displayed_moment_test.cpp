// The displayed moment: GMT hours, local date and time, sidereal time.
#include <gtest/gtest.h>

#include "support/classical_ephemeris.h"
#include "ephemeris/displayed_moment.h"

namespace {

// 4 July 1992, 20:30 daylight time at 93.21 W, zone 6: 01:30 GMT on the 5th.
const CivilTime EVENING = {7, 5, 1992, 1, 30, 0};

TEST(DisplayedMoment, LocalDateAndSiderealTime) {
    const DisplayedMoment m =
        displayed_moment_of(classical_ephemeris(), EVENING, whole_hour_zone(6, DST_US), 93.21);
    EXPECT_DOUBLE_EQ(m.gmt_hours, 1.5);
    EXPECT_EQ(m.local.month, 7);
    EXPECT_EQ(m.local.day, 4);
    EXPECT_EQ(m.local.year, 1992);
    EXPECT_DOUBLE_EQ(m.local_hours, 20.5);
    // Mean sidereal time then, from the IAU expression: 20.387 h at Greenwich,
    // 14.173 h at 93.21 W; the epoch-1980 formula agrees within two minutes.
    EXPECT_NEAR(m.sidereal_hours, 14.173, 0.033);
    // A day later the sidereal time has gained about four minutes.
    const DisplayedMoment next = displayed_moment_of(
        classical_ephemeris(), {7, 6, 1992, 1, 30, 0}, whole_hour_zone(6, DST_US), 93.21);
    EXPECT_NEAR(next.sidereal_hours - m.sidereal_hours, 0.0657, 0.0005);
}

}  // namespace
