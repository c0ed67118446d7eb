// Panning, zooming and the whole-sky view of the Sky Map window.
#include <gtest/gtest.h>

#include "sky/sky_map_window.h"

namespace {

void expect_window(const MapWindow& w, const MapWindow& want, const char* what) {
    EXPECT_NEAR(w.left_ra, want.left_ra, 1e-9) << what;
    EXPECT_NEAR(w.right_ra, want.right_ra, 1e-9) << what;
    EXPECT_NEAR(w.top_dec, want.top_dec, 1e-9) << what;
    EXPECT_NEAR(w.bottom_dec, want.bottom_dec, 1e-9) << what;
}

TEST(MapWindow, WidthThroughZeroHours) {
    EXPECT_DOUBLE_EQ(map_width_hours({8.25, 1.75, 0, 0}), 6.5);
    EXPECT_DOUBLE_EQ(map_width_hours({1.0, 23.0, 0, 0}), 2.0);
    EXPECT_DOUBLE_EQ(map_width_hours({5.0, 5.0, 0, 0}), 24.0);
}

TEST(MapWindow, PanByAFifth) {
    struct Case {
        const char* what;
        void (*pan)(MapWindow&);
        MapWindow before, after;
    } cases[] = {
        {"left through 0h", pan_map_left, {1.0, 23.0, 10, 0}, {1.4, 23.4, 10, 0}},
        {"left wraps the left edge", pan_map_left, {23.8, 21.8, 10, 0}, {0.2, 22.2, 10, 0}},
        {"right wraps the right edge", pan_map_right, {0.2, 22.2, 10, 0}, {23.8, 21.8, 10, 0}},
        {"right plain", pan_map_right, {8.25, 1.75, 10, 0}, {6.95, 0.45, 10, 0}},
        {"up to the pole", pan_map_up, {8, 2, 88, 78}, {8, 2, 90, 80}},
        {"up past the pole by whole degrees", pan_map_up, {8, 2, 89.5, 79.5}, {8, 2, 90.5, 80.5}},
        {"up far from the pole", pan_map_up, {8, 2, 20, -20}, {8, 2, 28, -12}},
        {"down to the pole", pan_map_down, {8, 2, -78, -88}, {8, 2, -80, -90}},
        {"down past the pole", pan_map_down, {8, 2, -79.5, -89.5}, {8, 2, -80.5, -90.5}},
    };
    for (const Case& c : cases) {
        MapWindow w = c.before;
        c.pan(w);
        expect_window(w, c.after, c.what);
    }
}

TEST(MapWindow, ZoomInAndOut) {
    MapWindow w = {8.25, 1.75, 48.75, -48.75};
    ASSERT_TRUE(zoom_map_in(w));
    expect_window(w, {7.6, 2.4, 39.0, -39.0}, "zoom in");
    ASSERT_TRUE(zoom_map_out(w));
    // Out from the zoomed window grows by a tenth of the new size on each side.
    expect_window(w, {8.12, 1.88, 46.8, -46.8}, "zoom out");

    MapWindow through0 = {1.0, 23.0, 10.0, 0.0};
    ASSERT_TRUE(zoom_map_in(through0));
    expect_window(through0, {0.8, 23.2, 9.0, 1.0}, "zoom in through 0h");
    MapWindow edge = {0.1, 23.9, 10.0, 0.0};
    ASSERT_TRUE(zoom_map_out(edge));
    expect_window(edge, {0.12, 23.88, 11.0, -1.0}, "zoom out keeps 0..24");
    MapWindow wrap = {23.95, 23.0, 10.0, 0.0};
    ASSERT_TRUE(zoom_map_out(wrap));
    EXPECT_NEAR(wrap.left_ra, 0.045, 1e-9);
    EXPECT_NEAR(wrap.right_ra, 22.905, 1e-9);
}

TEST(MapWindow, RefusedZoomChangesNothing) {
    const MapWindow cases[] = {
        {8, 2, 10.5, 10.0},     // in: height 0.5 or less
        {8, 2, 10.0, 10.3},     // in: upside down, still too small
    };
    for (const MapWindow& c : cases) {
        MapWindow w = c;
        EXPECT_FALSE(zoom_map_in(w));
        expect_window(w, c, "zoom in refused");
    }
    const MapWindow out_cases[] = {
        {8, 2, 86.0, 36.0},      // top would pass 90
        {8, 2, -36.0, -86.0},    // bottom would pass -90
        {8, 2, 90.0, -90.0},     // the whole height already
        {23.99, 0, 180, -180},   // the whole-sky view
    };
    for (const MapWindow& c : out_cases) {
        MapWindow w = c;
        EXPECT_FALSE(zoom_map_out(w));
        expect_window(w, c, "zoom out refused");
    }
    MapWindow just = {8, 2, 75.0, -75.0};   // d = 15 reaches exactly 90
    EXPECT_TRUE(zoom_map_out(just));
    EXPECT_DOUBLE_EQ(just.top_dec, 90.0);
}

TEST(MapWindow, FullMapViewTwiceGivesTheWindowBack) {
    FullMapView full;
    MapWindow w = {7.63, 2.11, 41.27, -12.5};
    const MapWindow before = w;
    toggle_full_map_view(w, full, 0.75);
    EXPECT_TRUE(full.on);
    expect_window(w, {23.99, 0.0, 240.0, -240.0}, "whole sky at aspect 0.75");
    pan_map_left(w);   // moving about in the whole-sky view does not touch the kept window
    toggle_full_map_view(w, full, 0.75);
    EXPECT_FALSE(full.on);
    EXPECT_EQ(w.left_ra, before.left_ra);
    EXPECT_EQ(w.right_ra, before.right_ra);
    EXPECT_EQ(w.top_dec, before.top_dec);
    EXPECT_EQ(w.bottom_dec, before.bottom_dec);
}

}  // namespace
