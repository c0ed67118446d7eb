// The three sky geometries: visibility, pixel positions, the drawing rule
// common to all of them, and the Solar Orbits plotting operations.
#include <string>

#include "support/screen_point.h"
#include "screen_fixture.h"
#include "services/symbol_tables.h"
#include "sky/projections.h"
#include "sky/symbols.h"

namespace {

using Projections = SkyScreen;
constexpr int NOT_SHOWN = -1;

// On the 640 x 480 screen: max_x 639, max_y 479, horizon line y = 449.
TEST_F(Projections, HorizonWindowAndPositions) {
    struct Case { double d, alt, az; int x, y; };
    const Case cases[] = {
        {0, 0, 270, 9, 449},                  // D - 90 at the left edge, on the horizon line
        {0, 0, 90, 628, 449},                 // D + 90 at the right edge
        {0, 0, 0, 319, 449},                  // due D at the centre
        {0, 90, 0, 319, 10},                  // the zenith at the top
        {0, 30, 0, 319, 229},                 // 479 - (439 sin 30 + 30) = 229.5, truncated
        {0, 10, 180, NOT_SHOWN, NOT_SHOWN},   // behind the observer
        {315, 20, 10, 557, 298},              // window 225..45 through north
        {315, 20, 224.9, NOT_SHOWN, NOT_SHOWN},
        {315, 20, 46, NOT_SHOWN, NOT_SHOWN},
        {180, 0, 90, 9, 449},                 // facing south, east is on the left
        {180, 0, 270, 628, 449},              // the closed window includes both ends
        {180, 0, 89.9, NOT_SHOWN, NOT_SHOWN},
        {180, -0.1, 180, NOT_SHOWN, NOT_SHOWN},
        {45, 45, 315, 100, 138},              // window 315..135 through north
        {45, 45, 314.9, NOT_SHOWN, NOT_SHOWN},
        {45, 45, 350, 139, 138},
        {270, 0, 180, 9, 449},                // window 180..360, not wrapped
        {270, 10, 179, NOT_SHOWN, NOT_SHOWN},
    };
    for (const Case& c : cases) {
        int16_t x = 7, y = 7;
        put_point(x, y, project_horizon(c.alt, c.az, c.d, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        EXPECT_EQ(x, c.x) << "D " << c.d << " alt " << c.alt << " az " << c.az;
        EXPECT_EQ(y, c.y) << "D " << c.d << " alt " << c.alt << " az " << c.az;
    }
}

TEST_F(Projections, ZenithCircleAndPositions) {
    struct Case { double z, alt, az; int x, y; };
    const Case cases[] = {
        {45, 45, 0, 319, 20},                 // north on the circle, at the top
        {45, 45, 180, 319, 459},              // south at the bottom
        {45, 45, 90, 100, 239},               // east on the left
        {45, 45, 270, 539, 239},              // west on the right
        {45, 90, 123, 319, 239},              // the zenith at the centre
        {45, 44.9, 0, NOT_SHOWN, NOT_SHOWN},
        {0, 0, 90, 100, 239},                 // Z = 0: the whole sky down to the horizon
        {0, -0.1, 90, NOT_SHOWN, NOT_SHOWN},
    };
    for (const Case& c : cases) {
        int16_t x = 7, y = 7;
        put_point(x, y, project_zenith(c.alt, c.az, c.z, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        EXPECT_EQ(x, c.x) << "Z " << c.z << " alt " << c.alt << " az " << c.az;
        EXPECT_EQ(y, c.y) << "Z " << c.z << " alt " << c.alt << " az " << c.az;
    }
    int16_t x, y;
    put_point(x, y, project_zenith(89, 0, 45, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
    EXPECT_EQ(x, 319);
    EXPECT_NEAR(y, 239, 6);
}

TEST_F(Projections, SkyMapWindowAndPositions) {
    // m = 76; x = 487 (L - ra) / (L - R) + 76; y = 439 (T - dec) / (T - B) + 10.
    struct Case { double ra, dec, l, r, t, b; int x, y; };
    const Case cases[] = {
        {23, 0, 2, 22, 10, -10, 76 + int(487 * 3 / 4.0), 10 + int(439 / 2.0)},  // unchanged
        {1, 0, 2, 22, 10, -10, 76 + int(487 / 4.0), 229},                       // taken as 25
        {12, 0, 2, 22, 10, -10, NOT_SHOWN, NOT_SHOWN},                          // 36: outside
        {22, 0, 2, 22, 10, -10, NOT_SHOWN, NOT_SHOWN},                          // on the R edge
        {2, 0, 2, 22, 10, -10, NOT_SHOWN, NOT_SHOWN},                           // on the L edge
        {23, 10, 2, 22, 10, -10, NOT_SHOWN, NOT_SHOWN},                         // on T
        {23, -10, 2, 22, 10, -10, NOT_SHOWN, NOT_SHOWN},                        // on B
        {6, 20, 8, 2, 30, -30, 76 + int(487 / 3.0), 10 + int(439 / 6.0)},       // plain window
        {1, 20, 8, 2, 30, -30, NOT_SHOWN, NOT_SHOWN},
    };
    for (const Case& c : cases) {
        int16_t x = 7, y = 7;
        put_point(x, y, project_sky_map(c.ra, c.dec, MapWindow{c.l, c.r, c.t, c.b}, Symbol{-1, 0, 0.0}, SymbolStyle{false, false}));
        EXPECT_EQ(x, c.x) << "ra " << c.ra << " dec " << c.dec << " L " << c.l;
        EXPECT_EQ(y, c.y) << "ra " << c.ra << " dec " << c.dec << " L " << c.l;
    }
}

TEST_F(Projections, PositionOnlyLeavesTheScreenUntouched) {
    const auto before = whole_screen();
    int16_t x, y;
    put_point(x, y, project_horizon(30, 180, 180, Symbol{-1, 0, 0.0}, SymbolStyle{false, true}));
    put_point(x, y, project_zenith(80, 10, 45, Symbol{-1, 0, 0.0}, SymbolStyle{true, true}));
    put_point(x, y, project_sky_map(5, 0, MapWindow{8, 2, 30, -30}, Symbol{-1, 0, 0.0}, SymbolStyle{false, true}));
    EXPECT_NE(x, -1);
    EXPECT_EQ(whole_screen(), before);
}

TEST_F(Projections, StarIsNeverDrawnOntoALitPixelWithTrailsOff) {
    int16_t x, y;
    put_point(x, y, project_horizon(30, 180, 180, Symbol{SYMBOL_STAR_CLASS_1, 0, 0.0}, SymbolStyle{false, true}));
    const int sx = x, sy = y;
    ASSERT_GT(sx, 0);
    EXPECT_EQ(lit_around(sx, sy).size(), 13u);                 // an enlarged class-1 star
    EXPECT_EQ(pc::gr_get_pixel(sx, sy), 15);

    // A second star onto the same place: refused, nothing changes.
    const auto before = whole_screen();
    put_point(x, y, project_horizon(30, 180, 180, Symbol{SYMBOL_STAR_CLASS_2, 0, 0.0}, SymbolStyle{false, false}));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_EQ(whole_screen(), before);
    // With trails on it is drawn (plainly, over the first).
    put_point(x, y, project_horizon(30, 180, 180, Symbol{SYMBOL_STAR_CLASS_2, 0, 0.0}, SymbolStyle{true, false}));
    EXPECT_EQ(x, sx);
    EXPECT_EQ(pc::gr_get_pixel(sx, sy), 7);
    // A body is not tested: with trails off it is drawn by exclusive or, and
    // drawing it again at its place erases it.
    clear_graphics();
    pc::gr_put_pixel(sx, sy, 8);
    const auto lit = whole_screen();
    put_point(x, y, project_horizon(30, 180, 180, Symbol{SYMBOL_MARS, 0, 0.0}, SymbolStyle{false, false}));
    EXPECT_EQ(x, sx);
    EXPECT_EQ(pc::gr_get_pixel(sx, sy), 12 ^ 8);
    redraw_symbol_at({x, y}, Symbol{SYMBOL_MARS, 0, 0.0}, SymbolStyle{false, false});
    EXPECT_EQ(whole_screen(), lit);
}

TEST_F(Projections, MovingAStarByRedrawKeepsWhatItPassed) {
    // A star moving across a lit line is refused where the line is, so
    // erasing it never cuts the line.
    pc::gr_set_colour(8);
    pc::gr_line(0, 225, 639, 225);
    const auto line = whole_screen();
    int16_t x = -1, y = -1;
    for (double ra = 5.9; ra > 5.0; ra -= 0.01) {
        if (x != -1) redraw_symbol_at({x, y}, Symbol{SYMBOL_STAR_CLASS_1, 0, 0.0}, SymbolStyle{false, true});
        put_point(x, y, project_sky_map(ra, 0.0 + (5.9 - ra) * 2, MapWindow{8, 2, 30, -30}, Symbol{SYMBOL_STAR_CLASS_1, 0, 0.0}, SymbolStyle{false, true}));
    }
    if (x != -1) redraw_symbol_at({x, y}, Symbol{SYMBOL_STAR_CLASS_1, 0, 0.0}, SymbolStyle{false, true});
    EXPECT_EQ(whole_screen(), line);
}

TEST_F(Projections, OrbitPlottingFormulas) {
    struct Case { double angle, radius, height, scale; bool edge; int x, y; };
    const Case cases[] = {
        {0, 1, 0, 10, false, int(47.9 + 319.5), int(479 - 239.5)},
        {90, 1, 0, 10, false, 319, int(479 - (47.9 + 239.5))},
        {180, 2, 0, 20, false, int(319.5 - 47.9), 239},
        {0, 1, 1, 10, true, int(63.9 + 319.5), int(239.5 - 63.9)},
        {270, 1, -0.5, 10, true, 319, int(239.5 + 31.95)},
    };
    for (const Case& c : cases) {
        clear_graphics();
        int16_t x, y;
        if (c.edge)
            put_point(x, y, plot_orbit_edge(c.angle, c.radius, c.height, c.scale, Symbol{SYMBOL_MARS}, SymbolStyle{true, false}));
        else
            put_point(x, y, plot_orbit_top(c.angle, c.radius, c.scale, Symbol{SYMBOL_MARS}, SymbolStyle{true, false}));
        EXPECT_EQ(x, c.x) << c.angle << (c.edge ? " edge" : " top");
        EXPECT_EQ(y, c.y) << c.angle << (c.edge ? " edge" : " top");
        EXPECT_EQ(lit_around(x, y), SkyScreen::Offsets({{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
        EXPECT_EQ(pc::gr_get_pixel(x, y), SYMBOL_COLOURS[0][SYMBOL_MARS]);
    }
    // Trails off: exclusive or, so plotting again at the same place erases.
    clear_graphics();
    int16_t x, y;
    put_point(x, y, plot_orbit_top(30, 1.5, 12, Symbol{SYMBOL_JUPITER}, SymbolStyle{false, false}));
    EXPECT_EQ(lit_around(x, y).size(), 13u);
    put_point(x, y, plot_orbit_top(30, 1.5, 12, Symbol{SYMBOL_JUPITER}, SymbolStyle{false, false}));
    EXPECT_EQ(lit_count(0, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
    // A body far outside a small scale stays far off the screen.
    put_point(x, y, plot_orbit_top(0, 40, 0.001, Symbol{SYMBOL_PLUTO}, SymbolStyle{true, false}));
    EXPECT_EQ(x, 32767);
    put_point(x, y, plot_orbit_edge(180, 40, 0, 0.001, Symbol{SYMBOL_PLUTO}, SymbolStyle{true, false}));
    EXPECT_EQ(x, -32768);
    EXPECT_EQ(lit_count(0, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
}

}  // namespace
