// Finding an object by name on the three sky displays: the checks that it is
// shown, the offers to change the view, and where the pick cursor ends up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/classical_ephemeris.h"
#include "support/screen_point.h"
#include "ephemeris/angles.h"
#include "find_fixture.h"
#include "pick/find_object.h"
#include "pick/pick_cursor.h"
#include "platform/graphics_device.h"
#include "sky/projections.h"

namespace {

constexpr DayNumber DAY = 4569.0;     // 4 July 1992, 0h GMT
constexpr double GMT = 20.5;
constexpr int16_t HORIZON = 0, ZENITH = 1, MAP = 2;

// The star search takes one waiting key after each record it reads (Esc
// would stop it): keys typed ahead for a star at record k need k + 1 of these
// in front of the answer.
std::string read_past(int records) { return std::string(records, '.'); }
constexpr int ALL_RECORDS = 9;

const MapWindow START_WINDOW = {8.0, 4.0, 20.0, -20.0};
constexpr double LATITUDE = 45.05, LONGITUDE = 93.21;   // the default observer

// A star at the given altitude and azimuth for the observer at DAY, GMT.
FixtureStar star_at(double alt, double az, double magnitude, const char* name) {
    double ra = 0.0, dec = 0.0;
    horizontal_to_equatorial(classical_frame(LATITUDE, LONGITUDE, DAY, GMT), alt, az, ra, dec);
    return {ra, dec, magnitude, "Lyra", name};
}

struct Find : ::testing::Test {
    FindScreen screen;
    PickCursor cursor;
    FixtureComets comets{{"Halley"}};
    MapWindow window = START_WINDOW;
    double azimuth = 180.0;
    double zenith_angle = 45.0;
    int16_t stars_on = 1, comets_on = 1;
    int16_t body_on[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    void SetUp() override {
        ASSERT_TRUE(screen.ok);
        ASSERT_EQ(pick_cursor_create(cursor), 0);
        write_star_file({
            {6.0, 0.0, 1.0, "Orion", "Inside"},      // in the 4 h .. 8 h window
            {6.75, -16.7, -1.46, "Canis Major", "Sirius"},
            {12.0, 40.0, 1.0, "Ursa Major", "Outside"},
            {6.5, 5.0, 5.0, "Orion", "Faint"},
            {6.2, 2.0, 1.0, "Orion", "Unloaded"},
            star_at(30.0, 270.0, 1.0, "West"),
            star_at(-10.0, 180.0, 1.0, "Below"),
            star_at(60.0, 100.0, 1.0, "High"),
            star_at(3.0, 100.0, 1.0, "Low"),
        });
    }
    int16_t find(int16_t kind, const std::string& keys) {
        type_keys(keys);
        FixtureList list({0, 1, 2, 3, 5, 6, 7, 8});   // record 4 was not loaded
        PickContext context;
        context.ephemeris = &classical_ephemeris();
        context.catalogue = &test_catalogue();
        context.view = kind;
        context.sky = {azimuth, zenith_angle, window};
        context.latitude = LATITUDE;
        context.longitude = LONGITUDE;
        context.moment.day_number = DAY;
        context.moment.gmt_hours = GMT;
        context.body_on = body_on;
        context.stars_on = stars_on;
        context.comets_on = comets_on;
        const int16_t result = find_object(cursor, context);
        azimuth = context.sky.horizon_azimuth;
        zenith_angle = context.sky.zenith_angle;
        window = context.sky.map_window;
        EXPECT_FALSE(pc::key_pending()) << "keys left over: " << keys;
        return result;
    }
    void expect_cursor_at(int x, int y) {
        int16_t cx = 0, cy = 0;
        pick_cursor_position(cursor, cx, cy);
        EXPECT_EQ(cx, x);
        EXPECT_EQ(cy, y);
    }
};

TEST_F(Find, SkyMapObjectInsideTheWindow) {
    EXPECT_EQ(find(MAP, "inside\r" + read_past(1) + "y"), 1);
    int16_t x = 0, y = 0;
    put_point(x, y, project_sky_map(6.0, 0.0, MapWindow{8.0, 4.0, 20.0, -20.0}, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
    expect_cursor_at(x, y);
    EXPECT_EQ(window.left_ra, 8.0);
    EXPECT_EQ(window.top_dec, 20.0);
}

TEST_F(Find, SkyMapRecentresOnAnObjectOutside) {
    EXPECT_EQ(find(MAP, "outside\r" + read_past(3) + "yy"), 2);
    EXPECT_DOUBLE_EQ(window.left_ra, 14.0);
    EXPECT_DOUBLE_EQ(window.right_ra, 10.0);
    EXPECT_DOUBLE_EQ(window.top_dec, 60.0);
    EXPECT_DOUBLE_EQ(window.bottom_dec, 20.0);
    // The centre of the map: half way across and down between the bands.
    int16_t x = 0, y = 0;
    pick_cursor_position(cursor, x, y);
    EXPECT_NEAR(x, pc::gr_max_x() / 2, 2);
    EXPECT_NEAR(y, 10 + (pc::gr_max_y() - 40) / 2, 2);

    window = START_WINDOW;
    EXPECT_EQ(find(MAP, "outside\r" + read_past(3) + "yn"), 0);   // declined: the window stays
    EXPECT_EQ(window.left_ra, 8.0);
    EXPECT_EQ(window.top_dec, 20.0);
}

TEST_F(Find, ObjectsThatAreNotShown) {
    struct Case { const char* what; std::string keys; void (*settings)(Find&); };
    const Case cases[] = {
        {"no match", "xyz\r" + read_past(ALL_RECORDS) + " ", [](Find&) {}},
        {"Esc at the entry", "ab\x1b ", [](Find&) {}},
        {"give up", "*\rq ", [](Find&) {}},
        {"stars off", "inside\r" + read_past(1) + "y ", [](Find& f) { f.stars_on = 0; }},
        {"too faint", "faint\r" + read_past(4) + "y ", [](Find&) {}},
        {"not loaded", "unloaded\r" + read_past(5) + "y ", [](Find&) {}},
        {"body off", "jupiter\ry ", [](Find& f) { f.body_on[5] = 0; }},
        {"comets off", "halley\ry ", [](Find& f) { f.comets_on = 0; }},
    };
    for (const Case& c : cases) {
        c.settings(*this);
        EXPECT_EQ(find(MAP, c.keys), 0) << c.what;
        stars_on = comets_on = body_on[5] = 1;
    }
    EXPECT_EQ(window.left_ra, 8.0);
}

TEST_F(Find, BodiesAndCometsAreFoundAtTheirPositions) {
    window = {23.99, 0.0, 90.0, -90.0};   // the whole sky
    EXPECT_EQ(find(MAP, "jupiter\ry"), 1);
    EXPECT_EQ(find(MAP, "moon\ry"), 1);
    EXPECT_EQ(find(MAP, "halley\ry"), 1);
    EXPECT_EQ(find(MAP, "sun\ry"), 1);
}

TEST_F(Find, HorizonTurnsTheViewTowardsTheObject) {
    EXPECT_EQ(find(HORIZON, "west\r" + read_past(6) + "yy"), 2);
    EXPECT_EQ(azimuth, 225.0);
    int16_t x = 0, y = 0;
    put_point(x, y, project_horizon(30.0, 270.0, 225.0, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
    int16_t cx = 0, cy = 0;
    pick_cursor_position(cursor, cx, cy);
    EXPECT_NEAR(cx, x, 1);   // the star's position comes back from its record's codes
    EXPECT_NEAR(cy, y, 1);

    azimuth = 180.0;
    EXPECT_EQ(find(HORIZON, "west\r" + read_past(6) + "yn"), 0);
    EXPECT_EQ(azimuth, 180.0);
    EXPECT_EQ(find(HORIZON, "below\r" + read_past(7) + "y "), 0);
    azimuth = 270.0;
    EXPECT_EQ(find(HORIZON, "west\r" + read_past(6) + "y"), 1);
    EXPECT_EQ(azimuth, 270.0);
}

TEST_F(Find, ZenithLowersTheViewAngle) {
    EXPECT_EQ(find(ZENITH, "high\r" + read_past(8) + "y"), 1);
    EXPECT_EQ(zenith_angle, 45.0);
    EXPECT_EQ(find(ZENITH, "west\r" + read_past(6) + "yn"), 0);
    EXPECT_EQ(zenith_angle, 45.0);
    EXPECT_EQ(find(ZENITH, "west\r" + read_past(6) + "yy"), 2);
    EXPECT_NEAR(zenith_angle, 25.0, 0.05);
    EXPECT_EQ(find(ZENITH, "low\r" + read_past(9) + "yy"), 2);
    EXPECT_EQ(zenith_angle, 0.0);
    EXPECT_EQ(find(ZENITH, "below\r" + read_past(7) + "y "), 0);
}

TEST_F(Find, OtherDisplaysFindNothingToAim) {
    EXPECT_EQ(find(3, "inside\r" + read_past(1) + "y"), 0);
}

TEST_F(Find, EveryBoxIsClosedAndThePictureKept) {
    pc::gr_put_pixel(30, 30, 4);
    find(MAP, "outside\r" + read_past(3) + "yy");
    find(MAP, "xyz\r" + read_past(ALL_RECORDS) + " ");
    EXPECT_EQ(pc::gr_get_pixel(30, 30), 4);
}

}  // namespace
