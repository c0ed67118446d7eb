// The pick cursor (its arrow, clamping and wrapping, the cell under it) and
// the panel window (its frame, its viewport, the picture put back on close).
#include "pick/info_panel.h"
#include "pick/pick_cursor.h"
#include "pick_fixture.h"

namespace {

// A picture to draw over: diagonal stripes of several colours.
void paint_stripes() {
    for (int y = 0; y <= pc::gr_max_y(); ++y)
        for (int x = 0; x <= pc::gr_max_x(); x += 3) pc::gr_put_pixel(x, y, 1 + (x + y) % 14);
}

TEST(PickCursor, CreatedAsAnArrowWithoutTouchingTheScreen) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    PickCursor cursor;
    paint_stripes();
    const auto before = screen_pixels(0, 0, 7, 7);
    ASSERT_EQ(pick_cursor_create(cursor), 0);
    EXPECT_EQ(screen_pixels(0, 0, 7, 7), before);
    EXPECT_FALSE(cursor.shown);

    pc::gr_clear_device();
    pick_cursor_place(cursor, 100, 50);
    pick_cursor_show(cursor);
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
            const bool arrow = (dx >= 1 && dy >= 1 && dx + dy <= 6) || (dx == dy && dx >= 1 && dx <= 6);
            EXPECT_EQ(pc::gr_get_pixel(100 + dx, 50 + dy), arrow ? 15 : 0) << dx << "," << dy;
        }
    pick_cursor_hide(cursor);
}

TEST(PickCursor, ShowHideAndMovesPutThePictureBack) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    PickCursor cursor;
    ASSERT_EQ(pick_cursor_create(cursor), 0);
    paint_stripes();
    const auto before = screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y());
    pick_cursor_place(cursor, 200, 200);
    pick_cursor_show(cursor);
    pick_cursor_show(cursor);   // a second show changes nothing
    EXPECT_NE(screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y()), before);
    // The arrow is drawn by OR: the stripes show through its black pixels.
    EXPECT_EQ(pc::gr_get_pixel(207, 207), before[207 * (pc::gr_max_x() + 1) + 207]);
    pick_cursor_move(cursor, 5, 0);
    pick_cursor_move(cursor, 0, -3);
    pick_cursor_place(cursor, 600, 10);
    pick_cursor_hide(cursor);
    EXPECT_EQ(screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y()), before);
}

TEST(PickCursor, PlaceClampsAndMoveWraps) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    PickCursor cursor;
    ASSERT_EQ(pick_cursor_create(cursor), 0);
    const int16_t hx = static_cast<int16_t>(pc::gr_max_x() - 7), hy = static_cast<int16_t>(pc::gr_max_y() - 7);
    struct Place { int16_t x, y, want_x, want_y; };
    const Place places[] = {{-5, -1, 0, 0}, {700, 500, hx, hy}, {hx, hy, hx, hy}, {320, 240, 320, 240}};
    for (const Place& p : places) {
        pick_cursor_place(cursor, p.x, p.y);
        int16_t x, y;
        pick_cursor_position(cursor, x, y);
        EXPECT_EQ(x, p.want_x) << p.x;
        EXPECT_EQ(y, p.want_y) << p.y;
    }
    struct Move { int16_t x, y, dx, dy, want_x, want_y; };
    const Move moves[] = {
        {3, 100, -8, 0, hx, 100},                     // left past the edge: the right edge
        {static_cast<int16_t>(hx - 2), 100, 8, 0, 0, 100},
        {50, static_cast<int16_t>(hy - 1), 0, 8, 50, 0},   // down past the bottom: the top
        {50, 4, 0, -8, 50, hy},
        {50, 50, -1, 0, 49, 50},
        {hx, 50, 0, 0, hx, 50},
        {100, 100, -200, 0, hx, 100},                 // a long mouse step wraps too
    };
    for (const Move& m : moves) {
        pick_cursor_place(cursor, m.x, m.y);
        pick_cursor_move(cursor, m.dx, m.dy);
        int16_t x, y;
        pick_cursor_position(cursor, x, y);
        EXPECT_EQ(x, m.want_x) << "from " << m.x << " by " << m.dx;
        EXPECT_EQ(y, m.want_y) << "from " << m.y << " by " << m.dy;
    }
}

TEST(InfoPanel, ClosingPutsBackTheScreenExactly) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    paint_stripes();
    const auto before = screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y());
    const int16_t left = static_cast<int16_t>(pc::gr_max_x() - 240);
    ASSERT_EQ(open_info_panel(panel, left, 0, 240, 126, 0, 0, 15), 0);
    EXPECT_EQ(panel.char_height, 8);
    EXPECT_EQ(panel.char_width, 8);
    // Inside: cleared, apart from the frame in colour 15.
    int lit = 0, stripes = 0;
    for (int p : screen_pixels(left, 0, pc::gr_max_x(), 126)) {
        lit += p == 15;
        stripes += p != 0 && p != 15;
    }
    EXPECT_GT(lit, 500);
    EXPECT_EQ(stripes, 0);
    // Writing outside with the outer viewport, then back.
    info_panel_viewport_off(panel);
    int l, t, r, b;
    bool clip;
    pc::gr_get_viewport(l, t, r, b, clip);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, pc::gr_max_x());
    info_panel_viewport_on(panel);
    pc::gr_get_viewport(l, t, r, b, clip);
    EXPECT_EQ(l, left);
    EXPECT_EQ(b, 126);
    close_info_panel(panel);
    EXPECT_EQ(screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y()), before);
    pc::gr_get_viewport(l, t, r, b, clip);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, pc::gr_max_x());
    close_info_panel(panel);   // closed already: nothing happens
    EXPECT_EQ(screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y()), before);
}

TEST(InfoPanel, TextOutsideThePanelIsClipped) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    paint_stripes();
    const auto left_part = screen_pixels(0, 0, 398, pc::gr_max_y());
    const auto below = screen_pixels(0, 127, pc::gr_max_x(), pc::gr_max_y());
    ASSERT_EQ(open_info_panel(panel, static_cast<int16_t>(pc::gr_max_x() - 240), 0, 240, 126, 0, 0, 15), 0);
    draw_panel_text(-30, 60, "text running well past both edges of the panel", 11);
    draw_panel_text(16, 120, "a row below the panel", 11);
    EXPECT_EQ(screen_pixels(0, 0, 398, pc::gr_max_y()), left_part);
    EXPECT_EQ(screen_pixels(0, 127, pc::gr_max_x(), pc::gr_max_y()), below);
    close_info_panel(panel);
}

TEST(InfoPanel, FrameOfDoubleLines) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    ASSERT_EQ(open_info_panel(panel, 0, 0, 240, 126, 0, 0, 15), 0);
    // Top and bottom edges and both sides carry lit pixels along their length.
    auto lit_in = [](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int p : screen_pixels(x0, y0, x1, y1)) n += p == 15;
        return n;
    };
    for (int x = 0; x < 240; x += 16) {
        EXPECT_GT(lit_in(x, 0, x + 7, 7), 0) << "top at " << x;
        EXPECT_GT(lit_in(x, 119, x + 7, 126), 0) << "bottom at " << x;
    }
    for (int y = 0; y < 120; y += 16) {
        EXPECT_GT(lit_in(0, y, 7, y + 7), 0) << "left at " << y;
        EXPECT_GT(lit_in(233, y, 240, y + 7), 0) << "right at " << y;
    }
    EXPECT_EQ(lit_in(241, 0, pc::gr_max_x(), pc::gr_max_y()), 0);
    EXPECT_EQ(lit_in(20, 20, 220, 100), 0);
    close_info_panel(panel);
}

// Each double line of the frame runs unbroken from corner to corner, for the
// pick panel, a find box (a whole number of characters wide) and an odd size.
TEST(InfoPanel, FrameLinesMeetTheirCorners) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    struct Size { int16_t width, height; };
    for (const Size s : {Size{240, 126}, Size{136, 84}, Size{101, 45}}) {
        ASSERT_EQ(open_info_panel(panel, 0, 0, s.width, s.height, 0, 0, 15), 0);
        auto lit = [](int x, int y) { return screen_pixels(x, y, x, y)[0] == 15; };
        // A line (lit at its middle) must run on without a break from the
        // middle into the corner characters at both ends.
        auto unbroken = [&](int x0, int y0, int dx, int dy, int length) {
            const int middle = length / 2;
            if (!lit(x0 + middle * dx, y0 + middle * dy)) return true;   // not a line
            int low = middle, high = middle;
            while (low > 0 && lit(x0 + (low - 1) * dx, y0 + (low - 1) * dy)) --low;
            while (high < length - 1 && lit(x0 + (high + 1) * dx, y0 + (high + 1) * dy)) ++high;
            return low < 8 && high > length - 9;
        };
        for (int y : {0, 1, 2, 3, 4, 5, 6, 7}) {
            EXPECT_TRUE(unbroken(0, y, 1, 0, s.width + 1)) << s.width << " top row " << y;
            EXPECT_TRUE(unbroken(0, s.height - y, 1, 0, s.width + 1)) << s.width << " bottom row " << y;
            EXPECT_TRUE(unbroken(y, 0, 0, 1, s.height + 1)) << s.width << " left column " << y;
            EXPECT_TRUE(unbroken(s.width - y, 0, 0, 1, s.height + 1)) << s.width << " right column " << y;
        }
        close_info_panel(panel);
    }
}

TEST(InfoPanel, APanelReachingPastTheScreenLeavesTheRestAlone) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    paint_stripes();
    const auto before = screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y());
    const int16_t left = static_cast<int16_t>(pc::gr_max_x() - 100);
    ASSERT_EQ(open_info_panel(panel, left, 300, 240, 300, 0, 0, 15), 0);
    const auto open = screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y());
    const int width = pc::gr_max_x() + 1;
    for (int y = 0; y <= pc::gr_max_y(); y += 7)
        for (int x = 0; x < left; x += 5)
            ASSERT_EQ(open[y * width + x], before[y * width + x]) << x << "," << y;
    for (int x = 0; x < width; x += 5) ASSERT_EQ(open[299 * width + x], before[299 * width + x]);
    EXPECT_EQ(open[320 * width + left + 50], 0) << "the on-screen part is cleared";
    close_info_panel(panel);
    EXPECT_EQ(screen_pixels(0, 0, pc::gr_max_x(), pc::gr_max_y()), before);
}

TEST(InfoPanel, MetricsGivenByTheCallerAreKept) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    InfoPanel panel;
    ASSERT_EQ(open_info_panel(panel, 5, 5, 100, 40, 10, 9, 15), 0);
    EXPECT_EQ(panel.char_height, 10);
    EXPECT_EQ(panel.char_width, 9);
    close_info_panel(panel);
}

}  // namespace
