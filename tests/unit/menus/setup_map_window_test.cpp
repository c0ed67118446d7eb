#include <gtest/gtest.h>

#include <limits>

#include "menus/menu_setup.h"
#include "sky/sky_map_window.h"

namespace {

MenuSetup settings;
MapWindow window;

struct MapFields {
    int ra_h, ra_m;
    char sign;
    int dec_d, dec_m, width_h, width_m;
};

void put(const MapFields& f) {
    settings.map_ra_hours = f.ra_h;
    settings.map_ra_minutes = f.ra_m;
    settings.map_dec_sign = f.sign;
    settings.map_dec_degrees = f.dec_d;
    settings.map_dec_minutes = f.dec_m;
    settings.map_width_hours = f.width_h;
    settings.map_width_minutes = f.width_m;
}

void expect_fields(const MapFields& f) {
    EXPECT_EQ(settings.map_ra_hours, f.ra_h);
    EXPECT_EQ(settings.map_ra_minutes, f.ra_m);
    EXPECT_EQ(settings.map_dec_sign, f.sign);
    EXPECT_EQ(settings.map_dec_degrees, f.dec_d);
    EXPECT_EQ(settings.map_dec_minutes, f.dec_m);
    EXPECT_EQ(settings.map_width_hours, f.width_h);
    EXPECT_EQ(settings.map_width_minutes, f.width_m);
}

TEST(SkyMapWindow, DefaultWindowEdges) {
    settings = MenuSetup{};
    window = map_window_from_setup(settings, 1.0);
    EXPECT_DOUBLE_EQ(window.left_ra, 8.25);
    EXPECT_DOUBLE_EQ(window.right_ra, 1.75);
    EXPECT_DOUBLE_EQ(window.top_dec, 48.75);      // 15 x 6.5 / 2
    EXPECT_DOUBLE_EQ(window.bottom_dec, -48.75);
    window = map_window_from_setup(settings, 2.0);                 // pixels twice as tall: half the height
    EXPECT_DOUBLE_EQ(window.top_dec, 24.375);
}

TEST(SkyMapWindow, UnchangedWindowComesBackUnchanged) {
    const MapFields cases[] = {
        {5, 0, '+', 0, 0, 6, 30},     // the default
        {0, 30, '+', 10, 0, 2, 0},    // straddles 0h: left edge below the right one
        {0, 0, '+', 0, 0, 6, 30},     // centred on 0h
        {23, 50, '-', 45, 10, 1, 10},
        {12, 7, '-', 0, 1, 0, 1},
        {17, 59, '+', 89, 59, 23, 59},
        {3, 10, '+', 60, 20, 24, 0},  // the whole circle
    };
    for (double aspect : {1.0, 1.3714285714285714, 0.75}) {
        for (const MapFields& f : cases) {
            SCOPED_TRACE(testing::Message() << "aspect " << aspect << " centre " << f.ra_h << "h"
                                            << f.ra_m << " dec " << f.sign << f.dec_d << " "
                                            << f.dec_m << " width " << f.width_h << "h" << f.width_m);
            settings = MenuSetup{};
            put(f);
            window = map_window_from_setup(settings, aspect);
            map_window_to_setup(window, settings);
            expect_fields(f);
        }
    }
}

TEST(SkyMapWindow, PannedWindowIsConvertedBack) {
    settings = MenuSetup{};
    window.left_ra = 10.0, window.right_ra = 4.5, window.top_dec = 30.0, window.bottom_dec = -50.5;
    map_window_to_setup(window, settings);
    expect_fields({7, 15, '-', 10, 15, 5, 30});

    window.left_ra = 1.0, window.right_ra = 22.0, window.top_dec = 40.0, window.bottom_dec = 20.0;
    map_window_to_setup(window, settings);   // across 0h: centre 23h 30m, width 3h
    expect_fields({23, 30, '+', 30, 0, 3, 0});
}

TEST(SkyMapWindow, AWindowOfNoNumbersLeavesTheSettings) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf}) {
        settings = MenuSetup{};
        put({12, 34, '-', 16, 43, 6, 30});
        window = {bad, 4.5, 30.0, -50.5};
        map_window_to_setup(window, settings);
        expect_fields({12, 34, '-', 16, 43, 6, 30});
        window = {10.0, 4.5, bad, -50.5};
        map_window_to_setup(window, settings);
        expect_fields({12, 34, '-', 16, 43, 6, 30});
    }
}

}  // namespace
