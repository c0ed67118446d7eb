// The pick distance and the nearest-object searches: which candidate is
// accepted, which wins a tie, and what the chosen body or comet reports.
#include <cmath>

#include "support/test_pc.h"
#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/sun_planets.h"
#include "pick/pick_search.h"
#include "pick_fixture.h"
#include "timecal/calendar.h"

namespace {

const DayNumber JULY_1992 = day_number_of(7, 4, 1992, 20, 30, 0);
const int16_t ALL_ON[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(PickDistance, SkyAndOrbitRules) {
    struct Case { double ra0, dec0, ra, dec, distance; };
    const Case sky[] = {
        {6.0, 10.0, 6.4, 10.0, 3.0},     // 0.4 hours: exactly the limit
        {6.0, 10.0, 6.39, 10.0, 2.925},
        {6.0, 10.0, 6.0, 8.0, 2.0},
        {1.0, 86.0, 6.0, 89.0, 8.0 / 3.0},   // near the pole
        {0.1, 0.0, 23.9, 0.0, 7.5 * 23.8},   // no wrap at 0h
    };
    for (const Case& c : sky)
        EXPECT_NEAR(sky_pick_distance(c.ra0, c.dec0, c.ra, c.dec), c.distance, 1e-9);
    EXPECT_NEAR(orbit_pick_distance(10.0, 1.0, 13.0, 2.0, 21), (3.0 + 360.0 / 21) / 3.0, 1e-9);
    EXPECT_NEAR(orbit_pick_distance(359.0, 1.0, 1.0, 1.0, 21), 358.0 / 3.0, 1e-9);
}

TEST(NearestStar, AcceptsBelowTheLimitOnly) {
    struct Case { double ra0, dec0, ra, dec; bool found; };
    const Case cases[] = {
        {6.0, 10.0, 6.4, 10.0, false},  {6.0, 10.0, 6.39, 10.0, true},
        {1.0, 86.0, 6.0, 89.0, true},   {0.05, 0.0, 23.95, 0.0, false},
        {12.0, -30.0, 12.0, -33.5, false},
    };
    for (const Case& c : cases) {
        StarListFixture list({{c.ra, c.dec}});
        double distance;
        StarRecord* s = nearest_star(test_catalogue().star_list, c.ra0, c.dec0, distance);
        EXPECT_EQ(s != nullptr, c.found) << c.ra0 << "," << c.dec0 << " to " << c.ra << "," << c.dec;
        if (!c.found) {
            EXPECT_EQ(distance, NOT_FOUND);
        }
    }
}

TEST(NearestStar, NearestWinsAndTheFirstOfEqualOnes) {
    StarListFixture list({{5.0, 1.0}, {5.0, 0.5}, {5.0, -0.5}, {5.1, 0.0}});
    double distance;
    EXPECT_EQ(nearest_star(test_catalogue().star_list, 5.0, 0.0, distance), &list.nodes[1]);
    EXPECT_NEAR(distance, 0.5, 1e-9);
    list.nodes[1].star_class = 14;   // not drawn, so never picked
    EXPECT_EQ(nearest_star(test_catalogue().star_list, 5.0, 0.0, distance), &list.nodes[2]);
    EXPECT_EQ(nearest_star(nullptr, 5.0, 0.0, distance), nullptr);
}

TEST(ChooseCandidate, TiesGoToTheStarThenTheComet) {
    struct Case { bool star; double sd; bool body; double bd; bool comet; double cd; int16_t chosen; };
    const Case cases[] = {
        {false, 0, false, 0, false, 0, 0},
        {true, 1.0, true, 1.0, false, 0, 1},   // star and planet equal: the star
        {true, 1.0, true, 0.9, false, 0, 2},
        {false, 0, true, 1.0, true, 1.0, 3},   // planet and comet equal: the comet
        {false, 0, true, 0.9, true, 1.0, 2},
        {true, 2.0, false, 0, true, 2.0, 1},
        {true, 2.0, false, 0, true, 1.0, 3},
        {false, 0, false, 0, true, 2.9, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choose_candidate(c.star, c.sd, c.body, c.bd, c.comet, c.cd), c.chosen)
            << c.star << c.body << c.comet << " " << c.sd << " " << c.bd << " " << c.cd;
}

TEST(NearestBody, FindsShownBodiesButNeverTheEarth) {
    double lon, lat, ra, dec;
    sun_position(JULY_1992, lon, lat);
    ecliptic_to_equatorial(lon, lat, ra, dec);
    double distance;
    PickPosition data;
    EXPECT_EQ(nearest_body(classical_ephemeris(), Observer{}, ALL_ON, JULY_1992, ra + 0.1, dec,
                           distance, data),
              BODY_SUN);
    EXPECT_NEAR(distance, 0.75, 1e-6);
    EXPECT_DOUBLE_EQ(data.phase, 180.0);
    EXPECT_NEAR(data.ra, ra, 1e-9);

    int16_t sun_off[11] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const int16_t other = nearest_body(classical_ephemeris(), Observer{}, sun_off, JULY_1992,
                                       ra + 0.1, dec, distance, data);
    EXPECT_NE(other, BODY_SUN);

    // Jupiter, with the phase angle of its position.
    double q, z;
    planet_position(BODY_JUPITER, JULY_1992, lon, lat, q, z);
    ecliptic_to_equatorial(lon, lat, ra, dec);
    EXPECT_EQ(nearest_body(classical_ephemeris(), Observer{}, ALL_ON, JULY_1992, ra, dec + 1.0,
                           distance, data),
              BODY_JUPITER);
    EXPECT_NEAR(data.phase, q, 1e-9);

    // The Earth has no place on the sky: every sky point misses it.
    const int16_t only_earth[11] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (double r = 0.5; r < 24.0; r += 1.0)
        EXPECT_EQ(nearest_body(classical_ephemeris(), Observer{}, only_earth, JULY_1992, r, 0.0,
                               distance, data),
                  -1);
}

TEST(NearestOrbitBody, TheEarthAndTheSunOnTheOrbitView) {
    double lon, radius, distance;
    PickPosition data;
    orbit_position(BODY_EARTH, JULY_1992, lon, radius);
    EXPECT_EQ(nearest_orbit_body(classical_ephemeris(), Observer{}, ALL_ON, 21, JULY_1992,
                                 lon + 1.0, radius, distance, data),
              BODY_EARTH);
    EXPECT_NEAR(distance, 1.0 / 3.0, 1e-9);
    EXPECT_EQ(data.ra, 0.0);
    EXPECT_EQ(data.dec, 0.0);
    EXPECT_EQ(data.phase, 0.0);
    EXPECT_NEAR(data.orbit_radius, radius, 1e-12);

    EXPECT_EQ(nearest_orbit_body(classical_ephemeris(), Observer{}, ALL_ON, 21, JULY_1992, 0.5,
                                 0.01, distance, data),
              BODY_SUN);
    EXPECT_NEAR(data.ra, 0.0, 1e-9);
    EXPECT_NEAR(data.dec, 0.0, 1e-9);
    EXPECT_EQ(data.phase, 180.0);

    // Next to the Sun in any direction (the pixels around the centre of the
    // screen lie at 45, 135, 225 and 315 degrees): only the radius counts.
    for (double around : {45.0, 135.0, 225.0, 315.0}) {
        EXPECT_EQ(nearest_orbit_body(classical_ephemeris(), Observer{}, ALL_ON, 21, JULY_1992,
                                     around, 0.03, distance, data),
                  BODY_SUN)
            << around;
        EXPECT_NEAR(distance, 0.03 * 360.0 / 21 / 3.0, 1e-9);
        EXPECT_EQ(data.orbit_longitude, 0.0);
        EXPECT_EQ(data.orbit_radius, 0.0);
    }
    EXPECT_EQ(nearest_orbit_body(classical_ephemeris(), Observer{}, ALL_ON, 21, JULY_1992, 135.0,
                                 0.6, distance, data),
              -1)
        << "too far out for the Sun, and no planet there";

    const int16_t earth_off[11] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_NE(nearest_orbit_body(classical_ephemeris(), Observer{}, earth_off, 21, JULY_1992,
                                 lon + 1.0, radius, distance, data),
              BODY_EARTH);
}

TEST(NearestComet, FollowsTheCometSettingAndTheList) {
    PickScreen guard;   // puts the settings and the comet list back
    CometRecord first = halley(), second = halley();
    std::strcpy(second.comet_name, "Second");
    first.next = &second;
    second.next = nullptr;
    test_catalogue().comet_list = &first;

    double lon, lat, phase, ra, dec, distance;
    comet_position(first, JULY_1992, lon, lat, phase);
    ecliptic_to_equatorial(lon, lat, ra, dec);
    PickPosition data;
    // Two comets in one place: the first in the list.
    EXPECT_EQ(nearest_comet(classical_ephemeris(), Observer{}, (1) ? test_catalogue().comet_list : nullptr, ra, dec + 0.5, JULY_1992, distance, data), &first);
    EXPECT_EQ(data.kind, 16);
    EXPECT_NEAR(data.ra, ra, 1e-9);

    double olon, oradius, height;
    comet_orbit_position(first, JULY_1992, olon, oradius, height);
    EXPECT_EQ(nearest_orbit_comet(classical_ephemeris(), Observer{}, (1) ? test_catalogue().comet_list : nullptr, 21, olon, oradius, JULY_1992, distance, data), &first);
    EXPECT_NEAR(data.orbit_longitude, olon, 1e-9);
    EXPECT_NEAR(data.ra, ra, 1e-9);

    EXPECT_EQ(nearest_comet(classical_ephemeris(), Observer{}, (0) ? test_catalogue().comet_list : nullptr, ra, dec, JULY_1992, distance, data), nullptr);
    EXPECT_EQ(nearest_orbit_comet(classical_ephemeris(), Observer{}, (0) ? test_catalogue().comet_list : nullptr, 21, olon, oradius, JULY_1992, distance, data), nullptr);
    EXPECT_EQ(distance, NOT_FOUND);
}

}  // namespace
