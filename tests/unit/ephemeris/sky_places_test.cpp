// The places the displays take from the ephemeris in use: in the precise
// mode the orbit views get the heliocentric positions of the moment.
#include <gtest/gtest.h>

#include "ephemeris/sky_places.h"
#include "timecal/calendar.h"

namespace {

struct PreciseMode {
    PreciseMode() { set_ephemeris_mode(EPHEMERIS_PRECISE); }
    ~PreciseMode() { set_ephemeris_mode(EPHEMERIS_CLASSICAL); }
};

TEST(SkyPlaces, OrbitViewEarthOfWorkedExample) {
    // Meeus, Astronomical Algorithms, ex. 25.b: on 1992 October 13.0 TD the
    // Sun's geometric longitude is 199.907347 (FK5, mean ecliptic and equinox
    // of date), so the Earth's heliocentric one is 19.907347; its radius
    // vector by the same series (VSOP87) 0.997608 AU.
    PreciseMode precise;
    const DayNumber d = day_number_of(10, 13, 1992, 0, 0, 0) - 58.95 / 86400.0;   // TD - Delta T
    double longitude, radius;
    body_orbit_place(3, d, longitude, radius);
    EXPECT_NEAR(longitude, 19.907347, 1e-4);
    EXPECT_NEAR(radius, 0.997608, 1e-6);
    EXPECT_NEAR(body_orbit_height(3, d), 0.0, 1e-5);   // the Earth stays in the ecliptic
}

}  // namespace
