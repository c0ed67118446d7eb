// The precise ephemeris behind the interface of the displays: the orbit
// views get the heliocentric positions of the moment, and an ephemeris keeps
// nothing of another's answers.
#include <gtest/gtest.h>

#include "ephemeris/classical_ephemeris.h"
#include "ephemeris/sun_planets.h"
#include "precise/precise_ephemeris.h"
#include "support/test_pc.h"
#include "timecal/calendar.h"

namespace {

TEST(PreciseEphemeris, OrbitViewEarthOfWorkedExample) {
    // Meeus, Astronomical Algorithms, ex. 25.b: on 1992 October 13.0 TD the
    // Sun's geometric longitude is 199.907347 (FK5, mean ecliptic and equinox
    // of date), so the Earth's heliocentric one is 19.907347; its radius
    // vector by the same series (VSOP87) 0.997608 AU.
    const PreciseEphemeris precise;
    const DayNumber d = day_number_of(10, 13, 1992, 0, 0, 0) - 58.95 / 86400.0;   // TD - Delta T
    double longitude, radius;
    precise.body_orbit_place(3, d, longitude, radius);
    EXPECT_NEAR(longitude, 19.907347, 1e-4);
    EXPECT_NEAR(radius, 0.997608, 1e-6);
    EXPECT_NEAR(precise.body_orbit_height(3, d), 0.0, 1e-5);   // the Earth stays in the ecliptic
}

// What a display asks of an ephemeris for one observer and moment.
struct Answers {
    double gst, lst, sin_phi, altitude, azimuth;
    double ra, dec, magnitude, earth_distance;
    double comet_ra, comet_dec, star_ra;
    bool operator==(const Answers& o) const {
        return gst == o.gst && lst == o.lst && sin_phi == o.sin_phi && altitude == o.altitude &&
               azimuth == o.azimuth && ra == o.ra && dec == o.dec && magnitude == o.magnitude &&
               earth_distance == o.earth_distance && comet_ra == o.comet_ra &&
               comet_dec == o.comet_dec && star_ra == o.star_ra;
    }
};

Answers ask(const Ephemeris& e, const Observer& o, DayNumber d, double gmt_hours) {
    const CometRecord halley = periodic_test_comet("Halley");
    Answers a{};
    a.gst = e.greenwich_sidereal_time(gmt_hours, d);
    const ObserverFrame frame = e.observer_frame(o, d, gmt_hours);
    a.lst = frame.lst;
    a.sin_phi = frame.sin_phi;
    double phase, sun;
    e.body_sky_place(BODY_MARS, o, d, a.ra, a.dec, phase);
    equatorial_to_horizontal(frame, a.ra, a.dec, a.altitude, a.azimuth);
    a.magnitude = e.body_magnitude(BODY_MOON, o, d);
    e.body_distances(BODY_MOON, o, d, sun, a.earth_distance);
    e.comet_sky_place(halley, o, d, a.comet_ra, a.comet_dec);
    double star_dec;
    e.star_sky_place(5.9, 7.4, d, a.star_ra, star_dec);
    return a;
}

TEST(Ephemerides, EachGivesItsOwnAnswerWhenAskedInTurn) {
    // One instant and one observer asked of both ephemerides alternately:
    // every answer is the one the ephemeris gives when it is asked alone,
    // from a fresh object, so no cache of one serves the other (the altitude
    // of a shared observer cache, for instance, would).
    const DayNumber d = day_number_of(7, 4, 1992, 20, 30, 0);
    const double gmt = 20.5;
    Observer minneapolis;
    minneapolis.latitude = 45.05;
    minneapolis.longitude = 93.21;
    Observer sydney;
    sydney.latitude = -33.87;
    sydney.longitude = -151.21;

    const Answers classical_alone = ask(ClassicalEphemeris(), minneapolis, d, gmt);
    const Answers precise_alone = ask(PreciseEphemeris(), minneapolis, d, gmt);
    const Answers precise_sydney = ask(PreciseEphemeris(), sydney, d, gmt);
    // The two differ where the test looks (else it could not see a mix-up).
    EXPECT_NE(classical_alone.lst, precise_alone.lst);
    EXPECT_NE(classical_alone.altitude, precise_alone.altitude);
    EXPECT_NE(classical_alone.magnitude, precise_alone.magnitude);
    EXPECT_NE(classical_alone.comet_ra, precise_alone.comet_ra);
    EXPECT_NE(classical_alone.star_ra, precise_alone.star_ra);
    EXPECT_NE(precise_alone.dec, precise_sydney.dec);   // topocentric for its observer

    const ClassicalEphemeris classical;
    const PreciseEphemeris precise;
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(ask(classical, minneapolis, d, gmt) == classical_alone) << round;
        EXPECT_TRUE(ask(precise, minneapolis, d, gmt) == precise_alone) << round;
        EXPECT_TRUE(ask(precise, sydney, d, gmt) == precise_sydney) << round;
    }
}

}  // namespace
