// The graphics layer on the emulated adapter: opening each display, the
// SuperVGA ramps, exclusive-or pixels, mapped colours and CGA text size.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/screen.h"
#include "sky/graphics_layer.h"
#include "support/headless_platform.h"

namespace {


using Opened = TestScreen;

// Bounding box of the pixels differing from colour 0.
struct Box { int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; };
Box lit_box(int x0, int y0, int x1, int y1) {
    Box b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pc::gr_get_pixel(x, y) != 0) {
                if (x < b.left) b.left = x;
                if (x > b.right) b.right = x;
                if (y < b.top) b.top = y;
                if (y > b.bottom) b.bottom = y;
            }
    return b;
}

TEST(OpenGraphics, FillsTheContextForEachDisplay) {
    struct Case { ForcedDisplay forced; int svga; int width, height, colours; bool tall_pixels; };
    const Case cases[] = {
        {ForcedDisplay::VGA, 0, 640, 480, 16, false},
        {ForcedDisplay::EGA, 0, 640, 350, 16, true},
        {ForcedDisplay::EGAMono, 0, 640, 350, 2, true},
        {ForcedDisplay::CGA, 0, 320, 200, 4, true},
        {ForcedDisplay::CGAMono, 0, 640, 200, 2, true},
        {ForcedDisplay::Hercules, 0, 720, 348, 2, true},
        {ForcedDisplay::IBM8514Low, 0, 640, 480, 256, false},
        {ForcedDisplay::IBM8514High, 0, 1024, 768, 256, false},
        {ForcedDisplay::SVGA256, 1, 640, 400, 256, true},
        {ForcedDisplay::SVGA256, 3, 800, 600, 256, false},
        {ForcedDisplay::SVGA16, 0, 800, 600, 16, false},
        {ForcedDisplay::None, 0, 640, 480, 16, false},   // detection proposes VGA
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.forced));
        Opened g(c.forced, c.svga);
        ASSERT_TRUE(g.ok);
        EXPECT_EQ(pc::gr_max_x(), c.width - 1);
        EXPECT_EQ(pc::gr_max_y(), c.height - 1);
        EXPECT_EQ(screen_colour_count(), c.colours);
        EXPECT_EQ(g.graphics.colour_count, c.colours);
        EXPECT_EQ(screen_aspect() > 1.0 + 1e-9, c.tall_pixels) << screen_aspect();
        EXPECT_STREQ(g.graphics.mode_name, pc::gr_mode_name());
        EXPECT_STRNE(g.graphics.mode_name, "");
    }
}

TEST(OpenGraphics, SuperVgaRampsOnlyIn256ColourModes) {
    {
        Opened g(ForcedDisplay::SVGA256, 2);
        ASSERT_TRUE(g.ok);
        const auto& pal = pc::screen().palette;
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(pal[16 + i][0], 63 - i);
            EXPECT_EQ(pal[16 + i][1], 63 - i);
            EXPECT_EQ(pal[16 + i][2], 63 - i);
            EXPECT_EQ(pal[80 + i][0], 0);
            EXPECT_EQ(pal[80 + i][1], 0);
            EXPECT_EQ(pal[80 + i][2], 63 - i);
        }
        // A star brighter than every loaded one is white.
        EXPECT_EQ(star_colour_index(g.graphics.star_colour, -30.0, 4.2, 99.0), 16);
    }
    // The 16-colour SuperVGA driver in its mode 4, without the ramps.
    Opened g(ForcedDisplay::SVGA16, 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(pc::gr_max_x(), 799);
    EXPECT_EQ(screen_colour_count(), 16);
    const auto& pal = pc::screen().palette;
    EXPECT_FALSE(pal[16][0] == 63 && pal[16][1] == 63 && pal[16][2] == 63);
    EXPECT_FALSE(pal[80][0] == 0 && pal[80][1] == 0 && pal[80][2] == 63);
}

TEST(PlotPixel, ExclusiveOrTwiceRestoresThePixel) {
    for (ForcedDisplay forced : {ForcedDisplay::VGA, ForcedDisplay::EGAMono, ForcedDisplay::CGA}) {
        SCOPED_TRACE(static_cast<int>(forced));
        Opened g(forced);
        ASSERT_TRUE(g.ok);
        plot_pixel(10, 10, 5, pc::COPY_PUT);
        plot_pixel(11, 10, 0, pc::COPY_PUT);
        int before_lit = pc::gr_get_pixel(10, 10), before_dark = pc::gr_get_pixel(11, 10);
        for (int x : {10, 11}) {
            plot_pixel(x, 10, 14, pc::XOR_PUT);
            plot_pixel(x, 10, 14, pc::XOR_PUT);
        }
        EXPECT_EQ(pc::gr_get_pixel(10, 10), before_lit);
        EXPECT_EQ(pc::gr_get_pixel(11, 10), before_dark);
        // One exclusive-or plot on black lights the pixel in the mapped colour.
        plot_pixel(11, 10, 14, pc::XOR_PUT);
        EXPECT_EQ(pc::gr_get_pixel(11, 10), map_colour(14) & pc::gr_max_colour());
    }
}

TEST(MappedColours, ReachTheAdapter) {
    {
        // Hercules: every colour but black lights the pixel.
        Opened g(ForcedDisplay::Hercules);
        ASSERT_TRUE(g.ok);
        for (int c : {1, 4, 7, 12, 15}) {
            plot_pixel(20, 20, static_cast<int16_t>(c), pc::COPY_PUT);
            EXPECT_EQ(pc::gr_get_pixel(20, 20), 1) << c;
            plot_pixel(20, 20, 0, pc::COPY_PUT);
            EXPECT_EQ(pc::gr_get_pixel(20, 20), 0) << c;
        }
    }
    // CGA palette 1: 1 cyan, 2 magenta, 3 white. Colours 15, 7 and 8 come out
    // white, 12 cyan; text in white comes out cyan.
    Opened g(ForcedDisplay::CGA);
    ASSERT_TRUE(g.ok);
    const int draw_cases[][2] = {{15, 3}, {7, 3}, {8, 3}, {12, 1}, {1, 2}, {0, 0}};
    for (const auto& c : draw_cases) {
        set_draw_colour(static_cast<int16_t>(c[0]));
        EXPECT_EQ(pc::gr_colour(), c[1]) << c[0];
        plot_pixel(30, 30, static_cast<int16_t>(c[0]), pc::COPY_PUT);
        EXPECT_EQ(pc::gr_get_pixel(30, 30), c[1]) << c[0];
    }
    draw_text(10, 10, "A", {pc::DEFAULT_FONT, 2, 1, pc::LEFT_TEXT, pc::TOP_TEXT, WHITE});
    Box b = lit_box(0, 0, 25, 25);
    ASSERT_GE(b.right, 0);
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
            int p = pc::gr_get_pixel(x, y);
            EXPECT_TRUE(p == 0 || p == 1) << p;
        }
}

TEST(MeasureText, CgaReportsTwiceWhatIsDrawn) {
    struct Case { ForcedDisplay forced; int scale; };   // drawn size = measured / scale
    for (Case c : {Case{ForcedDisplay::CGA, 2}, Case{ForcedDisplay::VGA, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.forced));
        Opened g(c.forced);
        ASSERT_TRUE(g.ok);
        for (int font : {0, 1}) {
            const TextStyle style{static_cast<int16_t>(font), 4, 1, pc::LEFT_TEXT, pc::TOP_TEXT, WHITE};
            int16_t height = 0, width = 0;
            measure_text("WWWW", style, height, width);
            ASSERT_GT(width, 0);
            clear_graphics();
            draw_text(5, 5, "WWWW", style);
            Box b = lit_box(0, 0, pc::gr_max_x(), pc::gr_max_y());
            int drawn_width = b.right - 5 + 1, expected = width / c.scale;
            EXPECT_LE(drawn_width, expected + 2) << "font " << font;
            EXPECT_GE(drawn_width, expected * 3 / 4) << "font " << font;
            EXPECT_LE(b.bottom - b.top + 1, height / c.scale + 2) << "font " << font;
        }
    }
}

TEST(DrawDiamond, ExclusiveOrTwiceRestoresTheScreen) {
    Opened g(ForcedDisplay::VGA);
    ASSERT_TRUE(g.ok);
    set_draw_colour(14);
    draw_diamond(100, 100, 10, pc::COPY_PUT);
    for (auto p : {std::pair<int, int>{90, 100}, {100, 90}, {110, 100}, {100, 110}, {95, 95}})
        EXPECT_EQ(pc::gr_get_pixel(p.first, p.second), 14);
    EXPECT_EQ(pc::gr_get_pixel(100, 100), 0);
    std::vector<int> before;
    for (int y = 70; y <= 130; ++y)
        for (int x = 70; x <= 130; ++x) before.push_back(pc::gr_get_pixel(x, y));
    draw_diamond(100, 100, 20, pc::XOR_PUT);
    EXPECT_EQ(pc::gr_get_pixel(90, 90), 14);
    draw_diamond(100, 100, 10, pc::XOR_PUT);
    draw_diamond(100, 100, 10, pc::XOR_PUT);
    draw_diamond(100, 100, 20, pc::XOR_PUT);
    pc::gr_set_write_mode(pc::COPY_PUT);
    std::vector<int> after;
    for (int y = 70; y <= 130; ++y)
        for (int x = 70; x <= 130; ++x) after.push_back(pc::gr_get_pixel(x, y));
    EXPECT_EQ(after, before);
}

}  // namespace
