// The start-up screen: the hardware report as drawn, the title colours, the
// pacing of the animated title and the quick start; and the precise timer.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <utility>

#include "platform/graphics_device.h"
#include "platform/mouse_model.h"
#include "platform/pc_system.h"
#include "menus/menu_setup.h"
#include "services/mouse_services.h"
#include "shell/precise_timer.h"
#include "shell/start_screen.h"
#include "sky/graphics_layer.h"
#include "support/headless_platform.h"

namespace {

using Display = TestScreen;

// The start-up screen of default settings but for the rule and the pause.
void show_start_screen_with(const Display& d, bool quick_start, DstRule rule = DST_US) {
    MenuSetup settings;
    settings.quick_start = quick_start ? 1 : 0;
    settings.dst_rule = rule;
    show_start_screen(settings, d.graphics.choice);
}

using Pixels = std::set<std::pair<int, int>>;

Pixels pixels_of(int colour, int top, int bottom) {
    Pixels found;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x <= pc::gr_max_x(); ++x)
            if (pc::gr_get_pixel(x, y) == colour) found.insert({x, y});
    return found;
}

double seconds_for(const Display& d, bool quick_start) {
    double t0 = pc::monotonic_seconds();
    show_start_screen_with(d, quick_start);
    return pc::monotonic_seconds() - t0;
}

TEST(StartScreen, ReportLinesAreTheOnesForTheSettings) {
    struct Case { ForcedDisplay forced; DstRule rule; int mouse; const char* dst_text; };
    const Case cases[] = {
        {ForcedDisplay::VGA, DST_US, 1, "U.S. Daylight Savings Time Correction"},
        {ForcedDisplay::EGA, DST_EUROPEAN, 0, "European Daylight Savings Time Correction"},
        {ForcedDisplay::CGA, DST_AUSTRALIAN, 1, "Australian Daylight Savings Time Correction"},
        {ForcedDisplay::VGA, DST_DISABLED, 0, "Daylight Savings Time Correction DISABLED"},
    };
    const bool saved_mouse = pc::mouse_installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dst_text);
        Display d(c.forced);
        ASSERT_TRUE(d.ok);
        pc::set_mouse_installed(c.mouse != 0);
        show_start_screen_with(d, true, c.rule);

        // The report is the only thing in light red (as mapped) at the bottom:
        // drawing the expected lines again on a clear screen lights the same pixels.
        int red = map_text_colour(12), top = pc::gr_max_y() - 75, bottom = pc::gr_max_y();
        Pixels shown = pixels_of(red, top, bottom);
        clear_graphics();
        char mode_line[80];
        std::snprintf(mode_line, sizeof mode_line, "%s - %d colors", d.graphics.mode_name,
                      d.graphics.colour_count);
        const std::pair<int, const char*> lines[] = {
            {15, c.dst_text}, {30, "Math Coprocessor Active"}, {45, mode_line},
            {60, c.mouse ? "Mouse Installed" : "Mouse NOT Installed"}};
        for (const auto& line : lines)
            draw_text(pc::gr_max_x() / 2, pc::gr_max_y() - line.first, line.second,
                      {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::BOTTOM_TEXT, LIGHT_RED});
        Pixels expected = pixels_of(red, top, bottom);
        EXPECT_FALSE(expected.empty());
        EXPECT_TRUE(shown == expected);
    }
    pc::set_mouse_installed(saved_mouse);
}

TEST(StartScreen, TitleColoursByAdapter) {
    {
        // Four stacked copies in blue, light blue, cyan and light cyan.
        Display d(ForcedDisplay::EGA);
        ASSERT_TRUE(d.ok);
        show_start_screen_with(d, true);
        int y = pc::gr_max_y() / 4;
        for (int colour : {1, 9, 3, 11})
            EXPECT_FALSE(pixels_of(colour, y - 40, y + 70).empty()) << colour;
        // The version in cyan at the top.
        EXPECT_FALSE(pixels_of(3, 0, 30).empty());
        // The light grey disc glided across without leaving a copy behind:
        // no 3 x 3 block of grey anywhere (grey stars are single pixels).
        Pixels grey = pixels_of(7, 0, pc::gr_max_y());
        int blocks = 0;
        for (const auto& p : grey) {
            bool block = true;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) block = block && grey.count({p.first + dx, p.second + dy});
            blocks += block;
        }
        EXPECT_EQ(blocks, 0);
    }
    {
        // Hercules: one copy; only black and white (1) on the screen.
        Display d(ForcedDisplay::Hercules);
        ASSERT_TRUE(d.ok);
        show_start_screen_with(d, true);
        for (int colour = 2; colour < 256; ++colour)
            EXPECT_TRUE(pixels_of(colour, 0, pc::gr_max_y()).empty()) << colour;
        EXPECT_GT(pixels_of(1, pc::gr_max_y() / 4 - 20, pc::gr_max_y() / 4 + 20).size(), 200u);
    }
    {
        // 256 colours: the last copy in white over copies along the blue ramp.
        Display d(ForcedDisplay::SVGA256, 2);
        ASSERT_TRUE(d.ok);
        show_start_screen_with(d, true);
        int y = pc::gr_max_y() / 4;
        EXPECT_FALSE(pixels_of(15, y + 30, y + 80).empty());
        int ramp_colours = 0;
        for (int colour = 81; colour <= 143; ++colour)
            ramp_colours += !pixels_of(colour, y - 60, y + 90).empty();
        EXPECT_GT(ramp_colours, 30);
    }
}

TEST(StartScreen, PacingAndQuickStart) {
    double vga_quick, vga_full, svga_quick;
    {
        Display d(ForcedDisplay::VGA);
        ASSERT_TRUE(d.ok);
        vga_quick = seconds_for(d, true);
        vga_full = seconds_for(d, false);
    }
    {
        Display d(ForcedDisplay::SVGA256, 2);   // same size as VGA: the same disc path
        ASSERT_TRUE(d.ok);
        svga_quick = seconds_for(d, true);
    }
    // The pauses are there, once each. The headless clock runs the pauses at
    // once but counts the drawing as it takes, and a loaded machine draws
    // slowly and unevenly: so the lengths have room above, and a little
    // below (the two runs compared draw unevenly too).
    EXPECT_GT(vga_full - vga_quick, 2.0 - 0.3) << "the final pause";
    EXPECT_LT(vga_full - vga_quick, 2.0 + 0.6) << "the final pause";
    EXPECT_GT(svga_quick - vga_quick, 63 * 0.032 - 0.3) << "63 title steps of 32 ms";
    EXPECT_LT(svga_quick - vga_quick, 63 * 0.032 + 0.6) << "63 title steps of 32 ms";
    EXPECT_GE(vga_quick, 1.0) << "the two half-second pauses";
}

TEST(PreciseTimer, StartStopAndReadings) {
    PreciseTimer timer;
    timer.stop();   // without a start: nothing happens
    EXPECT_FALSE(timer.running());
    timer.start();
    timer.start();
    EXPECT_TRUE(timer.running());
    uint32_t previous = precise_timer_read();
    for (int i = 0; i < 1000; ++i) {
        uint32_t now = precise_timer_read();
        EXPECT_LT(now - previous, 0x80000000u);   // never backwards, across a wrap too
        previous = now;
    }
    uint32_t t0 = precise_timer_read();
    pc::delay_ms(32);
    double ms = elapsed_ms(t0, precise_timer_read());
    EXPECT_GE(ms, 32.0);
    EXPECT_LT(ms, 40.0);
    timer.stop();
    timer.stop();
    EXPECT_FALSE(timer.running());
}

TEST(PreciseTimer, ElapsedAcrossTheWrap) {
    // One tick is 65536 counts: 54.925 ms.
    EXPECT_NEAR(elapsed_ms(0x0000FF00u, 0x0001FF00u), 54.925, 0.001);
    EXPECT_NEAR(elapsed_ms(0xFFFFFF00u, 0x00000100u), 512 * 1000.0 / 1193181.667, 1e-9);
    EXPECT_DOUBLE_EQ(elapsed_ms(12345u, 12345u), 0.0);
}

}  // namespace
