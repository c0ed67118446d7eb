// One frame of the Solar Orbits views on a VGA screen: where the Sun, the
// planets and a comet land, how their last points are kept and erased, and
// the scale label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/test_pc.h"
#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/sun_planets.h"
#include "headless_screen.h"
#include "platform/graphics_device.h"
#include "services/symbol_tables.h"
#include "sky/symbols.h"
#include "solar/orbit_views.h"
#include "timecal/calendar.h"

namespace {


const int16_t ALL_ON[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const DayNumber JULY_5_1992 = day_number_of(7, 5, 1992, 1, 30, 0);   // 20:30 CDT on the 4th

std::vector<int> framebuffer() {
    std::vector<int> pixels;
    for (int y = 0; y <= pc::gr_max_y(); ++y)
        for (int x = 0; x <= pc::gr_max_x(); ++x) pixels.push_back(pc::gr_get_pixel(x, y));
    return pixels;
}

bool on_screen(const OrbitPoint& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= pc::gr_max_x() && p.y <= pc::gr_max_y();
}

// Where a body at (longitude, radius, height) is placed by each view.
OrbitPoint top_pixel(double longitude, double radius, double scale) {
    const double W = pc::gr_max_x(), H = pc::gr_max_y(), a = longitude * M_PI / 180.0;
    return {static_cast<int16_t>(W / 2 + H / scale * radius * std::cos(a)),
            static_cast<int16_t>(H / 2 - H / scale * radius * std::sin(a))};
}
OrbitPoint edge_pixel(double longitude, double radius, double height, double scale) {
    const double W = pc::gr_max_x(), H = pc::gr_max_y(), a = longitude * M_PI / 180.0;
    return {static_cast<int16_t>(W / 2 + W / scale * radius * std::cos(a)),
            static_cast<int16_t>(H / 2 - W / scale * height)};
}

// Whether the frames of a test draw the comets.
int16_t comets_on = 1;

OrbitFrame frame(const int16_t* body_on, DayNumber day, int16_t scale, bool trails) {
    OrbitFrame f;
    f.comets = test_catalogue().comet_list;
    f.ephemeris = &classical_ephemeris();
    f.body_on = body_on;
    f.comets_on = comets_on;
    f.day_number = day;
    f.scale = scale;
    f.style.trails = trails;
    return f;
}

// A one-comet list in place of the loaded one, for one test.
struct OneComet {
    CometRecord comet{};
    CometRecord* saved_list = test_catalogue().comet_list;
    int16_t saved_comets_on = comets_on;
    explicit OneComet(const char* line) {
        EXPECT_TRUE(read_comet_line(line, comet, classical_ephemeris()));
        comet.next = nullptr;
        comet.screen_x = comet.screen_y = -1;
        test_catalogue().comet_list = &comet;
    }
    ~OneComet() {
        test_catalogue().comet_list = saved_list;
        comets_on = saved_comets_on;
    }
};
const char* const HALLEY =
    "P 1986.09834333 169.75257 58.42008 75.31589 17.834144 0.9671429085 162.26269 1P/Halley";

TEST(OrbitTopView, PlacesTheSunAndEveryPlanetByItsOrbitPosition) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    OrbitPoints points;
    for (int16_t scale : {21, 4, 60}) {
        SCOPED_TRACE(scale);
        clear_orbit_view(points, test_catalogue().comet_list);
        draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, JULY_5_1992, scale, false));
        EXPECT_EQ(points[0].x, 319);
        EXPECT_EQ(points[0].y, 239);
        EXPECT_EQ(pc::gr_get_pixel(319, 239), SYMBOL_COLOURS[0][0]);
        for (int body = 1; body <= 9; ++body) {
            double longitude, radius;
            orbit_position(body, JULY_5_1992, longitude, radius);
            const OrbitPoint want = top_pixel(longitude, radius, scale);
            EXPECT_EQ(points[body].x, want.x) << "body " << body;
            EXPECT_EQ(points[body].y, want.y) << "body " << body;
            if (on_screen(want)) {
                EXPECT_EQ(pc::gr_get_pixel(want.x, want.y), SYMBOL_COLOURS[0][body]) << body;
            }
        }
    }
    // The Earth at that moment, by its heliocentric longitude of about 283 degrees:
    // one AU is 479 / 21 pixels, so it stands a little right of and below the Sun.
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, JULY_5_1992, 21, false));
    const OrbitPoint earth = top_pixel(283.1, 1.0167, 21);
    EXPECT_NEAR(points[3].x, earth.x, 1);
    EXPECT_NEAR(points[3].y, earth.y, 1);
}

TEST(OrbitTopView, TrailsOffMovesTrailsOnLeavesTheOldSymbols) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    OrbitPoints points;
    const DayNumber later = JULY_5_1992 + 20.0;

    // Without trails two frames leave exactly the picture of the second one.
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, later, 21, false));
    const std::vector<int> only_later = framebuffer();
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, JULY_5_1992, 21, false));
    const OrbitPoint first_earth = points[3];
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, later, 21, false));
    EXPECT_NE(points[3].x, first_earth.x);
    EXPECT_EQ(pc::gr_get_pixel(first_earth.x, first_earth.y), 0);
    EXPECT_TRUE(framebuffer() == only_later);

    // With trails the first frame's symbols stay beside the second's.
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, JULY_5_1992, 21, true));
    draw_orbit_objects(OrbitView::Top, points, frame(ALL_ON, later, 21, true));
    EXPECT_EQ(pc::gr_get_pixel(first_earth.x, first_earth.y), SYMBOL_COLOURS[0][3]);
    EXPECT_EQ(pc::gr_get_pixel(points[3].x, points[3].y), SYMBOL_COLOURS[0][3]);
}

TEST(OrbitTopView, BodiesSwitchedOffAndClearingForgetPoints) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    OneComet halley(HALLEY);
    OrbitPoints points;
    int16_t flags[11] = {0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};   // no Sun, no Earth
    comets_on = 0;
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Top, points, frame(flags, JULY_5_1992, 21, false));
    EXPECT_EQ(points[0].x, -1);
    EXPECT_EQ(points[3].x, -1);
    EXPECT_EQ(pc::gr_get_pixel(319, 239), 0);
    const OrbitPoint earth = top_pixel(283.1, 1.0167, 21);
    EXPECT_EQ(pc::gr_get_pixel(earth.x, earth.y), 0);
    EXPECT_EQ(halley.comet.screen_x, -1);   // comets not shown
    EXPECT_NE(points[4].x, -1);

    comets_on = 1;
    draw_orbit_objects(OrbitView::Top, points, frame(flags, JULY_5_1992, 21, false));
    double longitude, radius, height;
    comet_orbit_position(halley.comet, JULY_5_1992, longitude, radius, height);
    const OrbitPoint want = top_pixel(longitude, radius, 21);
    EXPECT_EQ(halley.comet.screen_x, want.x);
    EXPECT_EQ(halley.comet.screen_y, want.y);

    clear_orbit_view(points, test_catalogue().comet_list);
    for (const OrbitPoint& p : points) EXPECT_EQ(p.x, -1);
    EXPECT_EQ(halley.comet.screen_x, -1);
    EXPECT_TRUE(framebuffer() == std::vector<int>(framebuffer().size(), 0));
}

TEST(OrbitTopView, ASymbolStandingAtTheLeftEdgeIsErasedToo) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    int16_t flags[11] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};   // Mars alone
    comets_on = 0;
    OrbitPoints points;
    clear_orbit_view(points, test_catalogue().comet_list);
    EXPECT_EQ(points[4].y, -1);
    // Last frame's Mars at x = -1: the right arm of its symbol is on the screen.
    points[4] = {-1, 100};
    redraw_symbol_at({-1, 100}, Symbol{SYMBOL_MARS, 0, 0.0}, SymbolStyle{false, false});
    auto lit_at_left = [] {
        int lit = 0;
        for (int y = 94; y <= 106; ++y)
            for (int x = 0; x < 6; ++x) lit += pc::gr_get_pixel(x, y) != 0;
        return lit;
    };
    ASSERT_GT(lit_at_left(), 0);
    draw_orbit_objects(OrbitView::Top, points, frame(flags, JULY_5_1992, 21, false));
    EXPECT_EQ(lit_at_left(), 0);
    EXPECT_NE(points[4].x, -1);
}

TEST(OrbitEdgeView, HeightsAboveTheEclipticAndTheEarthOnTheCentreLine) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    OneComet halley(HALLEY);
    comets_on = 1;
    OrbitPoints points;
    for (int16_t scale : {4, 40}) {
        for (DayNumber day : {JULY_5_1992, JULY_5_1992 + 100.0, JULY_5_1992 + 2000.0}) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << " day " << day);
            clear_orbit_view(points, test_catalogue().comet_list);
            draw_orbit_objects(OrbitView::Edge, points, frame(ALL_ON, day, scale, false));
            EXPECT_EQ(points[0].x, 319);   // the Sun as on the top view
            EXPECT_EQ(points[0].y, 239);
            for (int body = 1; body <= 9; ++body) {
                double longitude, radius, height = 0.0;
                if (body != 3) {
                    double lambda, beta, phase;
                    planet_position(body, day, lambda, beta, phase, height);
                }
                orbit_position(body, day, longitude, radius);
                const OrbitPoint want = edge_pixel(longitude, radius, height, scale);
                EXPECT_EQ(points[body].x, want.x) << "body " << body;
                EXPECT_EQ(points[body].y, want.y) << "body " << body;
            }
            EXPECT_EQ(points[3].y, 239);   // the Earth never leaves the ecliptic
            double longitude, radius, height;
            comet_orbit_position(halley.comet, day, longitude, radius, height);
            const OrbitPoint want = edge_pixel(longitude, radius, height, scale);
            EXPECT_EQ(halley.comet.screen_x, want.x);
            EXPECT_EQ(halley.comet.screen_y, want.y);
        }
    }
    // Pluto's inclined orbit lifts it clear of the centre line in 1992.
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_orbit_objects(OrbitView::Edge, points, frame(ALL_ON, JULY_5_1992, 40, false));
    EXPECT_NE(points[9].y, 239);
}

TEST(ScaleLabel, FormatAndPlace) {
    struct Case { int16_t scale; const char* text; };
    const Case cases[] = {{4, "  4 AU"}, {21, " 21 AU"}, {1500, "1500 AU"}, {1509, "1509 AU"}};
    char text[16];
    for (const Case& c : cases) {
        format_scale_label(c.scale, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    OrbitPoints points;
    clear_orbit_view(points, test_catalogue().comet_list);
    draw_scale_label(21);
    // Grey text from (1, 1): half size of the 8x8 font still draws 8 pixels a character.
    int left = 999, top = 999, right = -1, bottom = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            const int c = pc::gr_get_pixel(x, y);
            if (c == 0) continue;
            EXPECT_EQ(c, 8);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GE(left, 1);
    EXPECT_GE(top, 1);
    EXPECT_GE(left, 1 + 8);        // the leading blank of " 21"
    EXPECT_LE(bottom, 1 + 8);
    EXPECT_LE(right, 1 + 6 * 8);
    EXPECT_GT(right, 1 + 5 * 8);
}

}  // namespace

// For the end-to-end test of the display: with TELURA_ORBIT_TABLE naming a
// file, writes "body longitude radius height" of Mercury .. Pluto at the
// moment that test shows (1992-07-04 20:30 CDT), so it can place them itself.
TEST(OrbitTable, WritesThePlanetsOfTheTestMomentWhenAsked) {
    const char* path = std::getenv("TELURA_ORBIT_TABLE");
    if (path == nullptr) GTEST_SKIP() << "TELURA_ORBIT_TABLE not set";
    std::ofstream out(path);
    out.precision(12);
    for (int body = 1; body <= 9; ++body) {
        double longitude, radius, height = 0.0;
        if (body != 3) {
            double lambda, beta, phase;
            planet_position(body, JULY_5_1992, lambda, beta, phase, height);
        }
        orbit_position(body, JULY_5_1992, longitude, radius);
        out << body << ' ' << longitude << ' ' << radius << ' ' << height << '\n';
    }
    EXPECT_TRUE(out.good());
}
