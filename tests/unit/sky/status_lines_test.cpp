// The date line and the update status on the graphics screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/pc_system.h"
#include "platform/screen.h"
#include "sky/graphics_layer.h"
#include "sky/status_lines.h"
#include "support/headless_platform.h"
#include "timecal/time_stepping.h"

namespace {

struct VgaScreen : TestScreen {
    std::vector<uint8_t> pixels() const { return pc::screen().pixels; }
};

void draw_line_text(const char* text, int x) {
    draw_text(x, 0, text, {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
}

TEST(DateLine, LaterLinesReplaceTheirPredecessorButTheFirstPositionStays) {
    VgaScreen vga;
    ASSERT_TRUE(vga.ok);
    ASSERT_EQ(pc::gr_max_x(), 639);
    char a[DATE_LINE_SIZE], b[DATE_LINE_SIZE], c[DATE_LINE_SIZE];
    format_date_line(7, 4, 1992, 20.5, true, a);
    format_date_line(7, 5, 1992, 21.75, true, b);
    format_date_line(8, 9, 1993, 3.125, true, c);

    // Position 2 twice: only the second line is left, centred at max_x / 2.
    clear_graphics();
    DateLine line;
    draw_date_line(line, {7, 4, 1992, 20, 30}, 20.5, true, 2);
    draw_date_line(line, {7, 5, 1992, 21, 45}, 21.75, true, 2);
    std::vector<uint8_t> shown = vga.pixels();
    clear_graphics();
    draw_line_text(b, 319);
    EXPECT_EQ(shown, vga.pixels());

    // Position 1 is never erased; position 3 replaces its predecessor.
    clear_graphics();
    draw_date_line(line, {7, 4, 1992, 20, 30}, 20.5, true, 1);
    draw_date_line(line, {7, 5, 1992, 21, 45}, 21.75, true, 3);
    draw_date_line(line, {8, 9, 1993, 3, 7}, 3.125, true, 3);
    shown = vga.pixels();
    clear_graphics();
    draw_line_text(a, 639 * 5 / 16);
    draw_line_text(c, 639 * 11 / 16);
    EXPECT_EQ(shown, vga.pixels());
    // Something was drawn in colour 8 at all.
    EXPECT_NE(std::count(shown.begin(), shown.end(), 8), 0);
}

TEST(UpdateStatus, AlwaysCarriesThePrefixAtTheBottomCentre) {
    VgaScreen vga;
    ASSERT_TRUE(vga.ok);
    const struct { int mode, rate; const char* text; } cases[] = {
        {0, 5, "Updating: Real Time"}, {4, -1, "Updating: -1 Day"},
        {7, 2, "Updating: 2 Sidereal Days"}};
    for (const auto& c : cases) {
        clear_graphics();
        draw_update_status(c.mode, c.rate);
        std::vector<uint8_t> shown = vga.pixels();
        clear_graphics();
        draw_text(319, 479, c.text,
                  {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
        EXPECT_EQ(shown, vga.pixels()) << c.text;
        EXPECT_NE(std::count(shown.begin(), shown.end(), 8), 0);
    }
}

}  // namespace
