// Screen points back to the sky and the orbit plane: each mapping undoes its
// projection to within a pixel, and points off the picture are refused.
#include <cmath>

#include "support/screen_point.h"
#include "pick/pick_search.h"
#include "pick_fixture.h"
#include "sky/projections.h"

namespace {

void expect_within_a_pixel(int16_t x, int16_t y, int16_t x2, int16_t y2) {
    EXPECT_LE(std::abs(x - x2), 1) << "x " << x << " came back as " << x2;
    EXPECT_LE(std::abs(y - y2), 1) << "y " << y << " came back as " << y2;
}

TEST(InverseMapping, HorizonUndoesTheProjection) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { double view, alt, az; };
    const Case cases[] = {{0, 30, 300}, {0, 10, 45}, {0, 60, 350}, {315, 20, 10},
                          {180, 45, 180}, {180, 5, 100}, {180, 80, 250}, {90, 0.5, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.view << " alt " << c.alt << " az " << c.az);
        int16_t x, y, x2, y2;
        put_point(x, y, project_horizon(c.alt, c.az, c.view, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        ASSERT_GE(x, 0);
        double alt, az;
        ASSERT_EQ(screen_to_horizon(x, y, c.view, alt, az), 0);
        // One pixel of height spans more altitude towards the zenith.
        const double pixel_alt = 57.3 / ((pc::gr_max_y() - 40) * std::cos(c.alt / 57.3));
        EXPECT_NEAR(alt, c.alt, 1.5 * pixel_alt);
        put_point(x2, y2, project_horizon(alt, az, c.view, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        expect_within_a_pixel(x, y, x2, y2);
    }
}

TEST(InverseMapping, HorizonAzimuthIsNotReduced) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    double alt, az;
    // Facing north, left of the centre lies west of north: a negative azimuth.
    ASSERT_EQ(screen_to_horizon(pc::gr_max_x() / 2 - 50, pc::gr_max_y() / 2, 0.0, alt, az), 0);
    EXPECT_LT(az, 0.0);
    EXPECT_GT(az, -90.0);
}

TEST(InverseMapping, ZenithUndoesTheProjection) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { double zenith_angle, alt, az; };
    const Case cases[] = {{45, 60, 30}, {45, 50, 200}, {45, 85, 300}, {45, 46, 90},
                          {0, 10, 120}, {0, 70, 359}, {20, 30, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Z " << c.zenith_angle << " alt " << c.alt << " az " << c.az);
        int16_t x, y, x2, y2;
        put_point(x, y, project_zenith(c.alt, c.az, c.zenith_angle, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        ASSERT_GE(x, 0);
        double alt, az;
        ASSERT_EQ(screen_to_zenith(x, y, c.zenith_angle, alt, az), 0);
        EXPECT_NEAR(alt, c.alt, 1.0);
        EXPECT_GE(az, 0.0);
        EXPECT_LT(az, 360.0);
        put_point(x2, y2, project_zenith(alt, az, c.zenith_angle, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        expect_within_a_pixel(x, y, x2, y2);
    }
}

TEST(InverseMapping, ZenithDirections) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    const int cx = pc::gr_max_x() / 2, cy = pc::gr_max_y() / 2;
    struct Case { int dx, dy; double az; };
    const Case cases[] = {{0, -100, 0}, {-100, 0, 90}, {0, 100, 180}, {100, 0, 270}};
    for (const Case& c : cases) {
        double alt, az;
        ASSERT_EQ(screen_to_zenith(static_cast<int16_t>(cx + c.dx), static_cast<int16_t>(cy + c.dy), 45.0, alt,
                                   az), 0);
        EXPECT_NEAR(az, c.az, 0.5) << c.dx << "," << c.dy;
    }
}

TEST(InverseMapping, SkyMapUndoesTheProjection) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { double left, right, top, bottom, ra, dec; };
    const Case cases[] = {{8, 2, 30, -20, 5, 0},      {8, 2, 30, -20, 7.9, 29},
                          {8, 2, 30, -20, 2.1, -19},  {2, 22, 10, -10, 23, 5},
                          {2, 22, 10, -10, 1, -5},    {23.99, 0, 90, -90, 12, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.left << ".." << c.right << " ra " << c.ra);
        int16_t x, y, x2, y2;
        put_point(x, y, project_sky_map(c.ra, c.dec, MapWindow{c.left, c.right, c.top, c.bottom}, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        ASSERT_GE(x, 0);
        double ra, dec;
        ASSERT_EQ(screen_to_sky_map(x, y, MapWindow{c.left, c.right, c.top, c.bottom}, ra, dec), 0);
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 24.0);
        put_point(x2, y2, project_sky_map(ra, dec, MapWindow{c.left, c.right, c.top, c.bottom}, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        expect_within_a_pixel(x, y, x2, y2);
    }
}

TEST(InverseMapping, OrbitPlaneUndoesThePlot) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { int16_t scale; double longitude, radius; };
    const Case cases[] = {{21, 30, 5.2}, {21, 200, 9.5}, {4, 300, 1.0}, {4, 90, 0.7}, {40, 135, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.longitude);
        int16_t x, y, x2, y2;
        put_point(x, y, plot_orbit_top(c.longitude, c.radius, c.scale, Symbol{-1}, SymbolStyle{true, false}));
        double longitude, radius;
        ASSERT_EQ(screen_to_orbit_plane(x, y, c.scale, longitude, radius), 0);
        EXPECT_NEAR(radius, c.radius, 2.0 * c.scale / pc::gr_max_y());
        EXPECT_GE(longitude, 0.0);
        EXPECT_LE(longitude, 360.0);
        put_point(x2, y2, plot_orbit_top(longitude, radius, c.scale, Symbol{-1}, SymbolStyle{true, false}));
        expect_within_a_pixel(x, y, x2, y2);
    }
}

TEST(InverseMapping, PointsOffThePictureAreRefused) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    const int16_t w = pc::gr_max_x(), h = pc::gr_max_y();
    double a, b;
    // Horizon: below the horizon line, outside the dome at the side, in the top corner.
    EXPECT_EQ(screen_to_horizon(w / 2, h - 20, 180, a, b), -1);
    EXPECT_EQ(screen_to_horizon(w / 2, static_cast<int16_t>(h - 30), 180, a, b), 0);
    EXPECT_EQ(screen_to_horizon(3, h / 2, 180, a, b), -1);
    EXPECT_EQ(screen_to_horizon(20, 12, 180, a, b), -1);
    // Zenith: outside the circle.
    EXPECT_EQ(screen_to_zenith(5, 5, 45.0, a, b), -1);
    EXPECT_EQ(screen_to_zenith(w / 2 + 1, h / 2 + 1, 45.0, a, b), 0);
    // Sky Map: the side margins and the top and bottom bands.
    const int16_t m = static_cast<int16_t>(0.12 * w);
    EXPECT_EQ(screen_to_sky_map(m, h / 2, MapWindow{8, 2, 30, -20}, a, b), -1);
    EXPECT_EQ(screen_to_sky_map(static_cast<int16_t>(m + 1), h / 2, MapWindow{8, 2, 30, -20}, a, b), 0);
    EXPECT_EQ(screen_to_sky_map(w / 2, 10, MapWindow{8, 2, 30, -20}, a, b), -1);
    EXPECT_EQ(screen_to_sky_map(w / 2, static_cast<int16_t>(h - 30), MapWindow{8, 2, 30, -20}, a, b), -1);
    // The orbit plane takes every point.
    EXPECT_EQ(screen_to_orbit_plane(0, 0, 21, a, b), 0);
}

}  // namespace
