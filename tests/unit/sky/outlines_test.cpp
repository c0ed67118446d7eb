// Constellation stick figures drawn through the display's projection:
// segments only between visible points, breaks, the Sky Map seam, and
// erasing without harm to the stars at the corners.
#include <cmath>
#include <vector>

#include "support/classical_ephemeris.h"
#include "support/screen_point.h"
#include "catalogue/constellations.h"
#include "ephemeris/angles.h"
#include "screen_fixture.h"
#include "services/symbol_tables.h"
#include "sky/constellation_drawing.h"
#include "sky/projections.h"
#include "sky/symbols.h"

namespace {

OutlineView outline_view(int16_t view, double longitude, double latitude, double azimuth,
                         DayNumber day_number, double gmt_hours, MapWindow window) {
    OutlineView v;
    v.ephemeris = &classical_ephemeris();
    v.view = view;
    v.sky.horizon_azimuth = azimuth;
    v.sky.map_window = window;
    v.longitude = longitude;
    v.latitude = latitude;
    v.day_number = day_number;
    v.gmt_hours = gmt_hours;
    return v;
}

using Outlines = SkyScreen;

struct Point { int x, y; };

std::vector<Point> map_points(const char* name, double l, double r, double t, double b) {
    std::vector<Point> out;
    const ConstellationOutline* o = find_constellation_outline(name);
    for (int i = 0; i < o->point_count; ++i) {
        int16_t x = -1, y = -1;
        if (o->points[i].ra >= 0)
            put_point(x, y, project_sky_map(o->points[i].ra, o->points[i].dec, MapWindow{l, r, t, b}, Symbol{-1, 0, 0.0}, SymbolStyle{true, false}));
        out.push_back({x, y});
    }
    return out;
}

bool lit_near(int x, int y) { return SkyScreen::lit_count(x - 1, y - 1, x + 1, y + 1) > 0; }

// Everything lit on the screen lies inside the box of points first..last.
template <typename Points>
void expect_lit_within(const Points& p, int first, int last) {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    for (int i = first; i <= last; ++i) {
        left = std::min(left, p[i].x), right = std::max(right, p[i].x);
        top = std::min(top, p[i].y), bottom = std::max(bottom, p[i].y);
    }
    SkyScreen::Box lit = SkyScreen::lit_box(0, 0, pc::gr_max_x(), pc::gr_max_y());
    EXPECT_GE(lit.left, left);
    EXPECT_LE(lit.right, right);
    EXPECT_GE(lit.top, top);
    EXPECT_LE(lit.bottom, bottom);
}

TEST_F(Outlines, SkyMapFigureInGreenAndErasedInBlack) {
    const double L = 7, R = 4, T = 15, B = -15;
    auto p = map_points("Orion", L, R, T, B);
    draw_constellation_outline(outline_view(2, 93.21, 45.05, 180, 4568.0, 2.5, MapWindow{L, R, T, B}), "Orion", true);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        int mx = (p[i].x + p[i + 1].x) / 2, my = (p[i].y + p[i + 1].y) / 2;
        EXPECT_TRUE(lit_near(mx, my)) << "segment " << i;
        EXPECT_EQ(pc::gr_get_pixel(mx, my) | pc::gr_get_pixel(mx + 1, my) | pc::gr_get_pixel(mx, my + 1) |
                      pc::gr_get_pixel(mx - 1, my) | pc::gr_get_pixel(mx, my - 1),
                  10);
    }
    draw_constellation_outline(outline_view(2, 93.21, 45.05, 180, 4568.0, 2.5, MapWindow{L, R, T, B}), "Orion", false);
    EXPECT_EQ(lit_count(0, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
    // No entry of that name (the name table's "Cepheus" is the outline "Cephus").
    draw_constellation_outline(outline_view(2, 93.21, 45.05, 180, 4568.0, 2.5, MapWindow{23.99, 0, 90, -90}), "Cepheus", true);
    EXPECT_EQ(lit_count(0, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
}

TEST_F(Outlines, BreakLiftsThePen) {
    const double L = 14, R = 11, T = -50, B = -70;
    auto p = map_points("Crux", L, R, T, B);     // 0-1, break, 3-4
    draw_constellation_outline(outline_view(2, 0, 0, 0, 0, 0, MapWindow{L, R, T, B}), "Crux", true);
    EXPECT_TRUE(lit_near((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2));
    EXPECT_TRUE(lit_near((p[3].x + p[4].x) / 2, (p[3].y + p[4].y) / 2));
    EXPECT_FALSE(lit_near((p[1].x + p[3].x) / 2, (p[1].y + p[3].y) / 2)) << "nothing across the break";
}

TEST_F(Outlines, PartialWindowDrawsOnlySegmentsWithBothEndsInside) {
    // T = 10, B = -5 cuts off Orion's feet (declinations -9.67 and -8.20).
    const double L = 7, R = 4, T = 10, B = -5;
    auto p = map_points("Orion", L, R, T, B);
    ASSERT_EQ(p[0].x, -1);
    ASSERT_EQ(p[5].x, -1);
    draw_all_outlines(outline_view(2, 93.21, 45.05, 180, 4568.0, 2.5, MapWindow{L, R, T, B}), true);
    for (int i : {1, 2, 3}) EXPECT_TRUE(lit_near((p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2)) << i;
    // Everything lit lies within the figure's visible part (no line to a point
    // reported as -1, -1, nor beyond the window).
    expect_lit_within(p, 1, 4);
}

TEST_F(Outlines, SkyMapSeamIsNotJoinedAcrossTheMap) {
    // The full sky: Pegasus has a segment from 23.08h to 0.22h, whose ends lie
    // at the two sides of the map.
    const double L = 23.99, R = 0.0, T = 90, B = -90;
    auto p = map_points("Pegasus", L, R, T, B);
    ASSERT_GT(std::abs(p[4].x - p[5].x), pc::gr_max_x() / 2);
    draw_constellation_outline(outline_view(2, 0, 0, 0, 0, 0, MapWindow{L, R, T, B}), "Pegasus", true);
    EXPECT_EQ(lit_count(200, 0, 440, pc::gr_max_y()), 0);
    EXPECT_TRUE(lit_near((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2));
    EXPECT_TRUE(lit_near((p[5].x + p[6].x) / 2, (p[5].y + p[6].y) / 2));
}

TEST_F(Outlines, HorizonSegmentsTouchingAPointBelowTheHorizonAreNotDrawn) {
    // Find a moment of Orion rising where Saiph (points 0 and 6) is still
    // below the horizon and the other stars are up.
    const double lon = 93.21, lat = 45.05;
    const DayNumber dn = 4568.0;
    const ConstellationOutline* o = find_constellation_outline("Orion");
    double found = -1;
    for (double gmt = 0; gmt < 24 && found < 0; gmt += 0.01) {
        double alt[7], az;
        for (int i = 0; i < 7; ++i)
            equatorial_to_horizontal(classical_frame(lat, lon, dn, gmt), o->points[i].ra,
                                     o->points[i].dec, alt[i], az);
        bool others_up = true;
        for (int i = 1; i <= 5; ++i) others_up = others_up && alt[i] > 2;
        if (alt[0] < 0 && others_up && az < 180) found = gmt;
    }
    ASSERT_GE(found, 0);
    std::vector<Point> p;
    for (int i = 0; i < 7; ++i) {
        double alt, az;
        equatorial_to_horizontal(classical_frame(lat, lon, dn, found), o->points[i].ra,
                                 o->points[i].dec, alt, az);
        int16_t x, y;
        put_point(x, y, project_horizon(alt, az, 90, Symbol{-1, 0, 0.0}, SymbolStyle{true, false}));
        p.push_back({x, y});
    }
    ASSERT_EQ(p[0].x, -1);
    draw_constellation_outline(outline_view(0, lon, lat, 90, dn, found, MapWindow{0, 0, 0, 0}), "Orion", true);
    for (int i : {1, 2, 3, 4}) EXPECT_TRUE(lit_near((p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2)) << i;
    expect_lit_within(p, 1, 5);

    // The same on the Zenith display with Z = 0 gives the same visible set.
    clear_graphics();
    OutlineView zenith = outline_view(1, lon, lat, 90, dn, found, MapWindow{0, 0, 0, 0});
    zenith.sky.zenith_angle = 0;
    draw_constellation_outline(zenith, "Orion", true);
    EXPECT_GT(lit_count(0, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
}

TEST_F(Outlines, DrawingAndErasingAllLeavesTheCornerStars) {
    // Every figure point inside a wide window carries a star symbol.
    const double L = 23.99, R = 0.0, T = 90, B = -90;
    std::vector<Point> stars;
    for (const ConstellationOutline& o : CONSTELLATION_OUTLINES)
        for (int i = 0; i < o.point_count; ++i) {
            if (o.points[i].ra < 0) continue;
            int16_t x, y;
            put_point(x, y, project_sky_map(o.points[i].ra, o.points[i].dec, MapWindow{L, R, T, B}, Symbol{SYMBOL_STAR_CLASS_2, 0, 0.0}, SymbolStyle{false, false}));
            if (x != -1) stars.push_back({x, y});
        }
    ASSERT_GT(stars.size(), 300u);
    const auto before = whole_screen();
    draw_all_outlines(outline_view(2, 0, 0, 0, 0, 0, MapWindow{L, R, T, B}), true);
    EXPECT_NE(whole_screen(), before);
    for (const Point& s : stars) EXPECT_EQ(pc::gr_get_pixel(s.x, s.y), 7) << s.x << "," << s.y;
    draw_all_outlines(outline_view(2, 0, 0, 0, 0, 0, MapWindow{L, R, T, B}), false);
    EXPECT_EQ(whole_screen(), before);
}

}  // namespace
