// The view tests of find and recentring the Sky Map window.
#include <gtest/gtest.h>

#include "pick/find_view.h"

namespace {

TEST(HorizonViewContains, OpenWindowAlsoThroughNorth) {
    struct Case { double az, view, half; bool inside; };
    const Case cases[] = {
        {270, 180, 86, false},   // window 94 .. 266
        {266, 180, 86, false},   // the ends are outside
        {94, 180, 86, false},
        {265.9, 180, 86, true},
        {270, 225, 46, true},    // 179 .. 271
        {10, 0, 86, true},       // 274 .. 86 through north
        {350, 0, 86, true},
        {180, 0, 86, false},
        {86, 0, 86, false},
        {274, 0, 86, false},
        {0, 315, 46, true},      // 269 .. 1
        {1, 315, 46, false},
        {100, 45, 86, true},     // 319 .. 131
        {200, 45, 86, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(horizon_view_contains(c.az, c.view, c.half), c.inside)
            << "az " << c.az << " view " << c.view << " half " << c.half;
}

TEST(MapContains, WindowsAndWindowsThroughZeroHours) {
    struct Case { double ra, dec, left, right, top, bottom; bool inside; };
    const Case cases[] = {
        {6, 0, 8, 4, 20, -20, true},
        {8, 0, 8, 4, 20, -20, true},     // right ascension edges belong to it
        {4, 0, 8, 4, 20, -20, true},
        {9, 0, 8, 4, 20, -20, false},
        {6, 20, 8, 4, 20, -20, false},   // declination edges do not
        {6, -20, 8, 4, 20, -20, false},
        {23, 0, 2, 22, 20, -20, true},   // 22 h .. 2 h
        {1, 0, 2, 22, 20, -20, true},
        {3, 0, 2, 22, 20, -20, false},
        {12, 0, 2, 22, 20, -20, false},
        {12, 89, 23.99, 0, 120, -120, true},   // the whole sky
    };
    for (const Case& c : cases)
        EXPECT_EQ(map_contains(c.ra, c.dec, MapWindow{c.left, c.right, c.top, c.bottom}), c.inside)
            << "ra " << c.ra << " dec " << c.dec << " window " << c.left << "/" << c.right;
}

TEST(RecentreMap, KeepsTheSpansAndWrapsAtZeroHours) {
    struct Case { double ra, dec, left, right, top, bottom; double new_left, new_right, new_top, new_bottom; };
    const Case cases[] = {
        {3, 0, 2, 22, 20, -20, 5, 1, 20, -20},       // a 4-hour span through 0 h
        {12, 10, 8, 4, 20, -20, 14, 10, 30, -10},
        {23, 0, 8, 4, 10, -10, 1, 21, 10, -10},      // left passes 24, right stays
        {1, 0, 8, 4, 10, -10, 3, 23, 10, -10},       // right below 0
        {6, 85, 8, 4, 20, -20, 8, 4, 105, 65},       // declinations are not limited
        {6, -88, 8, 4, 20, -20, 8, 4, -68, -108},
    };
    for (const Case& c : cases) {
        MapWindow w{c.left, c.right, c.top, c.bottom};
        recentre_map(c.ra, c.dec, w);
        EXPECT_NEAR(w.left_ra, c.new_left, 1e-9) << c.ra << " " << c.dec;
        EXPECT_NEAR(w.right_ra, c.new_right, 1e-9) << c.ra << " " << c.dec;
        EXPECT_NEAR(w.top_dec, c.new_top, 1e-9) << c.ra << " " << c.dec;
        EXPECT_NEAR(w.bottom_dec, c.new_bottom, 1e-9) << c.ra << " " << c.dec;
        EXPECT_TRUE(map_contains(c.ra, c.dec, w));
    }
}

}  // namespace
