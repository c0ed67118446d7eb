// Jupiter's moons on their tilted orbits, and the keys that tilt and zoom the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "solar/body_sizes.h"
#include "solar/moon_view.h"
#include "timecal/calendar.h"

namespace {

constexpr double DJ = 143800.0;
constexpr int W = 639, H = 479;                 // a 640 x 480 screen

TEST(MoonPlace, EpochAndAKnownMoment) {
    EXPECT_DOUBLE_EQ(moon_epoch(), 1461.0);
    // GMT 5 July 1992 01:30 (4 July 20:30 daylight time at zone 6).
    const double moment = day_number_of(7, 5, 1992, 1, 30, 0);
    ASSERT_DOUBLE_EQ(moment, 4570.0625);
    struct Case { double t; int moon, x, y; };
    const Case cases[] = {
        // At the epoch each moon stands at its starting angle: Io right of and below Jupiter.
        {1461.0, 0, 371, 248}, {1461.0, 1, 205, 241}, {1461.0, 2, 163, 257}, {1461.0, 3, 631, 252},
        // Europa and Ganymede on the far side (above the centre) at that moment.
        {moment, 0, 254, 243}, {moment, 1, 282, 218}, {moment, 2, 158, 223}, {moment, 3, 12, 256},
    };
    for (const Case& c : cases) {
        const MoonPlace p = moon_place(c.moon, c.t, W, H, 50 * DJ, 0.2);
        EXPECT_EQ(p.x, c.x) << JUPITER_MOONS[c.moon].name << " at " << c.t;
        EXPECT_EQ(p.y, c.y) << JUPITER_MOONS[c.moon].name << " at " << c.t;
        EXPECT_FALSE(p.hidden);
    }
}

TEST(MoonPlace, TiltFlattensTheOrbitAndYTruncatesTwice) {
    // Io a quarter period after the epoch: u = 0.8533 + pi/2.
    const double t = 1461.0 + JUPITER_MOONS[0].period / 4;
    const double j = W * DJ / (50 * DJ);
    const double u = 0.8533 + M_PI / 2;
    for (double tilt : {0.0, 0.2, 0.55, 1.0}) {
        const MoonPlace p = moon_place(0, t, W, H, 50 * DJ, tilt);
        EXPECT_EQ(p.x, static_cast<int>(std::sin(u) * 5.5 * j) + W / 2) << tilt;
        EXPECT_EQ(p.y, static_cast<int>(static_cast<int>(std::cos(u) * 5.5 * j) * tilt) + H / 2)
            << tilt;
    }
    EXPECT_EQ(moon_place(0, t, W, H, 50 * DJ, 0.0).y, H / 2);
}

TEST(MoonPlace, BehindTheDiscOnlyWhenNearlyEdgeOn) {
    // Io straight behind Jupiter (u = pi) and straight in front of it (u = 0).
    const double behind = 1461.0 + (M_PI - 0.8533) * JUPITER_MOONS[0].period / (2 * M_PI);
    const double in_front = 1461.0 + (2 * M_PI - 0.8533) * JUPITER_MOONS[0].period / (2 * M_PI);
    struct Case { double t, tilt; bool hidden; };
    const Case cases[] = {
        {behind, 0.0, true}, {behind, 0.05, true}, {behind, 0.09, true},
        {behind, 0.1, false}, {behind, 0.2, false}, {in_front, 0.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moon_place(0, c.t, W, H, 50 * DJ, c.tilt).hidden, c.hidden)
            << "t " << c.t << " tilt " << c.tilt;
    // Just outside the disc's half width a far-side moon stays visible.
    const double j = W / 50.0 * 1.0;
    const double off_disc = std::asin((j / 2 + 1.5) / (5.5 * j));   // x offset past J/2
    const double t = 1461.0 + (M_PI + off_disc - 0.8533) * JUPITER_MOONS[0].period / (2 * M_PI);
    EXPECT_FALSE(moon_place(0, t, W, H, 50 * DJ, 0.0).hidden);
}

TEST(MoonPlace, DiamondSizeGrowsWithZoom) {
    EXPECT_EQ(moon_half_size(0, W, 50 * DJ), 3);       // 7 + 0.32 pixels
    EXPECT_EQ(moon_half_size(2, W, 50 * DJ), 3);
    EXPECT_EQ(moon_half_size(0, W, 2 * DJ), 7);        // 7 + 8.07 pixels
    EXPECT_EQ(moon_half_size(2, W, 2 * DJ), 9);        // 7 + 11.72 pixels
    EXPECT_NEAR(jupiter_drawn_diameter(W, 50 * DJ), 12.78, 1e-9);
}

struct ViewCase {
    MoonView view{50.0, 50 * DJ, 0.2, true};
    bool trails = false, first_frame = false;
    MoonStep press(int code) { return moon_command(code, view, trails, first_frame); }
};

std::string tilt_label(double tilt) {
    char text[32];
    std::snprintf(text, sizeof text, "%1.0lf", tilt * 90.0);
    return text;
}

TEST(MoonCommands, TiltStepsAndLimits) {
    ViewCase v;
    EXPECT_EQ(tilt_label(v.view.tilt), "18");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(v.press(256 + 80), MOON_REDRAW_AND_FRAME);
    EXPECT_NEAR(v.view.tilt, 0.05, 1e-12);
    v.press(256 + 80);
    EXPECT_EQ(v.view.tilt, 0.0);                       // below 0.02 becomes exactly 0
    EXPECT_EQ(tilt_label(v.view.tilt), "0");
    v.press(2);                                        // right button, also down
    EXPECT_EQ(v.view.tilt, 0.0);
    v.view.tilt = 0.95;
    v.press(256 + 72);
    EXPECT_EQ(v.view.tilt, 1.0);
    v.press(1);                                        // left button, also up
    EXPECT_EQ(v.view.tilt, 1.0);
    EXPECT_EQ(tilt_label(v.view.tilt), "90");
    // "H" and "P" are the arrows' scan codes and act the same.
    v.press('P');
    EXPECT_NEAR(v.view.tilt, 0.95, 1e-12);
    v.press('H');
    EXPECT_EQ(v.view.tilt, 1.0);
    // Other extended keys do nothing, even where their scan code is a command letter.
    for (int scan : {75, 77, 82, 79, 84, 76}) {
        MoonView before = v.view;
        EXPECT_EQ(v.press(256 + scan), MOON_FRAME) << scan;
        EXPECT_EQ(v.view.zoom, before.zoom);
        EXPECT_EQ(v.view.show_orbits, before.show_orbits);
        EXPECT_FALSE(v.trails);
    }
}

TEST(MoonCommands, ZoomLimits) {
    ViewCase v;
    int zooms_in = 0;
    while (v.press('+') == MOON_REDRAW_ONLY) ++zooms_in;
    EXPECT_EQ(zooms_in, 31);                           // 50 * 0.9^31 < 2 <= 50 * 0.9^30
    EXPECT_LT(v.view.width, 2 * DJ);
    EXPECT_NEAR(v.view.width, v.view.zoom * DJ, 1e-6);
    EXPECT_EQ(v.press(5), MOON_SKIP);                  // left and centre: the same as "+"

    EXPECT_EQ(v.press('r'), MOON_REDRAW_AND_FRAME);
    EXPECT_EQ(v.view.zoom, 50.0);
    EXPECT_EQ(v.view.width, 50 * DJ);
    int zooms_out = 0;
    while (v.press('-') == MOON_REDRAW_ONLY) ++zooms_out;
    EXPECT_EQ(zooms_out, 12);                          // 50 * 1.1^12 >= 150
    EXPECT_GE(v.view.width, 150 * DJ);
    EXPECT_EQ(v.press('*'), MOON_SKIP);
    EXPECT_EQ(v.press(6), MOON_SKIP);

    v.press(7);                                        // all three buttons: reset
    EXPECT_EQ(v.view.zoom, 50.0);
    v.view.zoom = 140.0;
    v.view.width = 140 * DJ;
    EXPECT_EQ(v.press('*'), MOON_REDRAW_ONLY);         // the last "*" goes beyond 150
    EXPECT_DOUBLE_EQ(v.view.zoom, 210.0);
    EXPECT_EQ(v.press('*'), MOON_SKIP);
}

TEST(MoonCommands, TrailsOrbitsLeavingAndFirstFrame) {
    ViewCase v;
    EXPECT_EQ(v.press(27), MOON_LEAVE);
    EXPECT_EQ(v.press(3), MOON_LEAVE);
    EXPECT_EQ(v.press(0), MOON_FRAME);
    EXPECT_EQ(v.press('x'), MOON_FRAME);
    EXPECT_EQ(v.press('l'), MOON_PRINT);
    EXPECT_EQ(v.press('L'), MOON_PRINT);

    // Trails off: view changes leave first_frame alone.
    for (int code : {int('+'), int('-'), 256 + 72, int('o'), int('r')}) v.press(code);
    EXPECT_FALSE(v.first_frame);
    EXPECT_FALSE(v.view.show_orbits);
    EXPECT_EQ(v.press('O'), MOON_REDRAW_AND_FRAME);
    EXPECT_TRUE(v.view.show_orbits);

    // "t" and the centre button toggle; turning trails on starts a first frame.
    EXPECT_EQ(v.press('t'), MOON_REDRAW_AND_FRAME);
    EXPECT_TRUE(v.trails);
    EXPECT_TRUE(v.first_frame);
    for (int code : {int('+'), int('-'), int('*'), 256 + 72, 256 + 80, int('o'), int('R')}) {
        v.first_frame = false;
        v.press(code);
        EXPECT_TRUE(v.first_frame) << "code " << code;   // the redraw wiped the trails
    }
    v.first_frame = false;
    v.press(4);
    EXPECT_FALSE(v.trails);
    EXPECT_FALSE(v.first_frame);
    v.press('T');
    EXPECT_TRUE(v.trails);
}

}  // namespace
