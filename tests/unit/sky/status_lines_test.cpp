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
#include "sky/projections.h"
#include "sky/status_lines.h"
#include "support/headless_platform.h"
#include "timecal/time_stepping.h"

namespace {

// Returning the pixels by value gives a snapshot that survives the clearing and redrawing that
// follow.
struct VgaScreen : TestScreen {
    std::vector<uint8_t> pixels() const { return pc::screen().pixels; }
};

// Draws the reference line. Whole frames are compared, so its font, size, alignment, colour and
// top row have to match those of draw_date_line exactly.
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
    // Mode 0 shows no rate, although 5 is passed. A rate of -1 keeps the singular "Day", and 2
    // takes the plural.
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
        // Two blank frames would also compare equal, so some pixels of colour 8 must be there.
        EXPECT_NE(std::count(shown.begin(), shown.end(), 8), 0);
    }
}

// A note in place of the status line, on the frames of the sky displays in
// each kind of adapter: while it stands, everything the frame shows but the
// status line is as it was (the East, South and West labels, the legend,
// the map's labels) and no dot of the status line shows; once it goes, the
// screen is the frame again, pixel for pixel.
TEST(StatusNote, HidesOnlyTheStatusLineAndPutsBackWhatItCovered) {
    const struct { ForcedDisplay display; int svga_mode; } adapters[] = {
        {ForcedDisplay::VGA, 0}, {ForcedDisplay::EGA, 0}, {ForcedDisplay::CGA, 0},
        {ForcedDisplay::Hercules, 0}, {ForcedDisplay::IBM8514High, 0}, {ForcedDisplay::SVGA256, 3}};
    const struct { const char* name; void (*draw)(); } frames[] = {
        {"horizon", [] { draw_horizon_frame(180, SymbolStyle{}, 0, 1); }},
        {"zenith", [] { draw_zenith_frame(SymbolStyle{}, 0, 1); }},
        {"sky map", [] {
             MapLabels labels;
             draw_sky_map_frame(true, MapWindow{8.5, 2.0, 30.0, -30.0}, labels, SymbolStyle{}, 0, 1);
         }}};
    for (const auto& a : adapters) {
        TestScreen screen(a.display, a.svga_mode);
        ASSERT_TRUE(screen.ok);
        clear_graphics();
        draw_update_status(0, 1);
        const std::vector<uint8_t> status = pc::screen().pixels;
        // The longest note there is room for, and that note on a black screen.
        const std::string text(static_cast<size_t>(status_note_columns()), 'M');
        clear_graphics();
        std::vector<uint8_t> note_alone;
        {
            const StatusNote note(text, 4);
            note_alone = pc::screen().pixels;
        }
        for (const auto& f : frames) {
            SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(pc::gr_max_x() + 1) + " x " +
                         std::to_string(pc::gr_max_y() + 1));
            clear_graphics();
            f.draw();
            const std::vector<uint8_t> before = pc::screen().pixels;
            std::vector<uint8_t> during;
            {
                const StatusNote note(text, 4);
                during = pc::screen().pixels;
            }
            EXPECT_EQ(before, pc::screen().pixels) << "the note left a trace";
            ASSERT_EQ(before.size(), during.size());
            size_t frame_changed = 0, status_shown = 0, note_dots = 0;
            for (size_t i = 0; i < before.size(); ++i) {
                if (status[i] == 0 && before[i] != 0 && during[i] != before[i]) ++frame_changed;
                if (status[i] != 0 && during[i] != 0 && note_alone[i] == 0) ++status_shown;
                if (note_alone[i] != 0 && during[i] == note_alone[i]) ++note_dots;
            }
            EXPECT_EQ(frame_changed, 0u) << "the note covered the frame";
            EXPECT_EQ(status_shown, 0u) << "the status line shows through the note";
            EXPECT_EQ(note_dots, static_cast<size_t>(std::count_if(note_alone.begin(), note_alone.end(),
                                                                   [](uint8_t c) { return c != 0; })))
                << "the note is not whole";
            EXPECT_GT(note_dots, 0u);
        }
    }
}

}  // namespace
