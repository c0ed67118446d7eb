// The Moon: reference days, a published position and dates before 1980.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun_planets.h"

namespace {

TEST(MoonPosition, ReferenceDays) {
    struct Case { DayNumber d; double lon, lat, elongation; } cases[] = {
        {4569.5, -201.6709, -4.7842, 304.3356},   // 4 July 1992 12:00
        {1.0, 83.2371, -4.7946, 196.5675},        // 1 January 1980 0h, nearly full
        {7306.0, -142.9018, 5.1422, 62.7952},     // 1 January 2000 0h
    };
    for (const Case& c : cases) {
        double lon, lat, e;
        moon_position(c.d, lon, lat, e);
        EXPECT_NEAR(lon, c.lon, 1e-4) << c.d;   // not reduced
        EXPECT_NEAR(lat, c.lat, 1e-4) << c.d;
        EXPECT_NEAR(e, c.elongation, 1e-4) << c.d;
    }
}

TEST(MoonPosition, EquatorialAndPhaseOnReferenceDay) {
    double lon, lat, e, ra, dec;
    moon_position(4569.5, lon, lat, e);
    EXPECT_NEAR(reduce_range(lon, 360), 158.3291, 1e-4);
    EXPECT_NEAR((1 - std::cos(e * RAD_PER_DEG)) / 2, 0.2180, 1e-4);
    ecliptic_to_equatorial(lon, lat, ra, dec);
    EXPECT_NEAR(ra, 10.5453, 1e-4);
    EXPECT_NEAR(dec, 4.0067, 1e-4);
    // Magnitude from the illuminated fraction: -14.73 F + 2.
    moon_position(1.0, lon, lat, e);
    EXPECT_NEAR(moon_magnitude(1.0), -14.73 * (1 - std::cos(e * RAD_PER_DEG)) / 2 + 2.0,
                1e-12);
    EXPECT_NEAR(moon_magnitude(1.0), -12.424, 1e-3);
}

TEST(MoonPosition, PublishedPositions) {
    // 12 April 1992 0h: longitude 133.1627, latitude -3.2291 from a full
    // lunar theory; the six-term theory holds a few tenths of a degree.
    double lon, lat, e;
    moon_position(4486.0, lon, lat, e);
    EXPECT_NEAR(reduce_range(lon, 360), 133.1627, 0.3);
    EXPECT_NEAR(lat, -3.2291, 0.2);
    // Full Moon of 13 March 1979 (21:14 GMT, day -293) and new Moon of
    // 6 January 1981 (7:24 GMT, day 372): elongation 180 and 0.
    moon_position(-293.0 + (21 + 14 / 60.0) / 24, lon, lat, e);
    EXPECT_NEAR(e, 180.0, 1.0);
    moon_position(372.0 + (7 + 24 / 60.0) / 24, lon, lat, e);
    EXPECT_NEAR(std::fmin(e, 360 - e), 0.0, 1.0);
}

TEST(MoonPosition, DatesLongBefore1980StayInRange) {
    for (DayNumber d : {-1000.25, -29000.0, -365.0 * 80}) {
        double lon, lat, e;
        moon_position(d, lon, lat, e);
        EXPECT_TRUE(std::isfinite(lon));
        EXPECT_LE(std::fabs(lat), 5.4);
        EXPECT_GE(e, 0.0);
        EXPECT_LE(e, 360.0);
    }
}

}  // namespace
