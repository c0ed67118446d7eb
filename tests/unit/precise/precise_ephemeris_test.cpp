// The precise ephemeris behind the interface of the displays: the orbit
// views get the heliocentric positions of the moment, and an ephemeris keeps
// nothing of another's answers.
#include <gtest/gtest.h>

#include <cmath>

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

namespace {

TEST(PreciseEphemeris, CatalogueStarsComeFromTheirFullPrecisionRecords) {
    // Barnard's star (its full-precision record, 10" a year) and a record
    // the precise catalogue lacks.
    const AstrometricStar barnard{269.45207511, 4.69339088, -798.58, 10328.12, 548.31, -110.5};
    const PreciseEphemeris precise({barnard});
    const PreciseEphemeris without;
    Observer barnaul, quito;
    barnaul.latitude = 53.36;
    barnaul.longitude = -83.76;
    quito.latitude = -0.22;
    quito.longitude = 78.51;
    const DayNumber d = day_number_of(10, 1, 2044, 22, 0, 0);
    const double file_ra = 17.9633, file_dec = 4.66;
    for (const Observer& o : {barnaul, quito, barnaul}) {
        // The place the reduction gives for this observer and moment, even
        // after another observer's frame (a cache keyed by the day alone
        // would keep the first observer's diurnal aberration).
        StarReductionContext c;
        make_star_reduction_context(precise.instant(d), &o, c);
        double want_ra, want_dec, ra, dec;
        reduce_star(c, barnard, want_ra, want_dec);
        precise.catalogue_star_place(0, file_ra, file_dec, o, d, ra, dec);
        EXPECT_DOUBLE_EQ(ra, want_ra);
        EXPECT_DOUBLE_EQ(dec, want_dec);
        // 44 years of proper motion: 7.6' north of its J2000 place.
        EXPECT_NEAR(dec, 4.69339088 + 10.32812 * 44.75 / 3600.0, 0.01);
    }
    // Records beyond the precise catalogue, and an ephemeris without one,
    // take the star file's place to the date.
    for (const PreciseEphemeris* e : {&precise, &without}) {
        double ra, dec, want_ra, want_dec;
        e->catalogue_star_place(e == &precise ? 1 : 0, file_ra, file_dec, barnaul, d, ra, dec);
        e->star_sky_place(file_ra, file_dec, d, want_ra, want_dec);
        EXPECT_EQ(ra, want_ra);
        EXPECT_EQ(dec, want_dec);
    }
    // The classical ephemeris draws every star as catalogued.
    const ClassicalEphemeris classical;
    double ra, dec;
    classical.catalogue_star_place(0, file_ra, file_dec, barnaul, d, ra, dec);
    EXPECT_EQ(ra, file_ra);
    EXPECT_EQ(dec, file_dec);
}

}  // namespace
