// Text: the bitmap font at whole sizes and the stroked font at mult/div,
// measured against what is drawn.
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics_fixture.h"
#include "platform/fonts.h"

namespace {

class TextTest : public GraphicsTest {
protected:
    void style(int font, int mult, int div, int h = pc::LEFT_TEXT, int v = pc::TOP_TEXT, int direction = 0) {
        pc::gr_set_user_char_size(mult, div, mult, div);
        pc::gr_set_text_justify(h, v);
        pc::gr_set_text_style(font, direction, 0);
    }
};

// Empty font units at the two ends of a stroked text: the first glyph's left
// side bearing and the last glyph's right one.
int stroke_slack(const char* text) {
    auto extent = [](char ch, bool left) {
        const pc::StrokeGlyph& g = pc::TRIPLEX_GLYPHS[ch - pc::TRIPLEX_FIRST_CHAR];
        int lo = 127, hi = -127;
        for (int k = 0; k < g.count; ++k) {
            const pc::StrokePoint& p = pc::TRIPLEX_POINTS[g.first + k];
            if (p.x == pc::STROKE_PEN_UP) continue;
            lo = std::min<int>(lo, p.x);
            hi = std::max<int>(hi, p.x);
        }
        return left ? lo - g.left : g.right - hi;
    };
    return extent(text[0], true) + extent(text[std::strlen(text) - 1], false);
}

TEST_F(TextTest, BitmapFontAtSizeOneAndWholeSizes) {
    open_vga();
    pc::gr_set_colour(12);
    style(pc::DEFAULT_FONT, 1, 1);
    EXPECT_EQ(pc::gr_text_height("Telura"), 8);
    EXPECT_EQ(pc::gr_text_width("Telura"), 48);
    pc::gr_out_text_xy(100, 50, "Telura");
    Box b = lit_box();
    EXPECT_EQ(b.top, 50);
    EXPECT_EQ(b.bottom, 56);                    // the cell's last row is the gap below
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.right, 147);
    EXPECT_GE(b.width(), 44);
    EXPECT_EQ(pixel_at(b.left, b.top), 12);
    // Glyph rows come straight from the font: the 'T' at the origin.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            ASSERT_EQ(pixel_at(100 + c, 50 + r) != 0, (pc::FONT_8X8['T'][r] & (0x80 >> c)) != 0) << r << "," << c;

    // User sizes are truncated to whole sizes, and never below 1.
    struct { int mult, div, size; } sizes[] = {{3, 1, 3}, {7, 2, 3}, {1, 2, 1}, {0, 1, 1}};
    for (auto s : sizes) {
        style(pc::DEFAULT_FONT, s.mult, s.div);
        EXPECT_EQ(pc::gr_text_height("Telura"), 8 * s.size) << s.mult << "/" << s.div;
        EXPECT_EQ(pc::gr_text_width("Telura"), 48 * s.size);
    }
    pc::gr_clear_device();
    style(pc::DEFAULT_FONT, 3, 1);
    pc::gr_out_text_xy(0, 0, "T");
    b = lit_box();
    EXPECT_EQ(b.height(), 21);                  // 7 lit rows of the 'T', three times
}

TEST_F(TextTest, StrokedFontMeasuresWhatItDraws) {
    struct { int mult, div; } sizes[] = {{1, 1}, {7, 2}, {7, 8}};
    const int cap = pc::TRIPLEX_BASELINE - pc::TRIPLEX_CAP_TOP;
    int units = 0;
    for (const char* p = "Telura"; *p; ++p) {
        const pc::StrokeGlyph& g = pc::TRIPLEX_GLYPHS[*p - pc::TRIPLEX_FIRST_CHAR];
        units += g.right - g.left;
    }
    for (auto s : sizes) {
        SCOPED_TRACE(std::to_string(s.mult) + "/" + std::to_string(s.div));
        open_vga();
        style(pc::TRIPLEX_FONT, s.mult, s.div);
        double scale = double(s.mult) / s.div;
        int h = pc::gr_text_height("Telura"), w = pc::gr_text_width("Telura");
        EXPECT_EQ(h, std::lround(cap * scale) + 1);
        EXPECT_EQ(w, std::lround(units * scale));
        pc::gr_out_text_xy(50, 60, "Telura");
        Box b = lit_box();
        // "Telura" has no descenders: its ink fills the box from the top of
        // the capitals to the baseline, and the box's width less the side
        // bearings at its ends.
        EXPECT_EQ(b.top, 60);
        EXPECT_EQ(b.height(), h);
        EXPECT_NEAR(b.width(), w - stroke_slack("Telura") * scale, 2.0);
        EXPECT_GE(b.left, 50);
        EXPECT_LE(b.right, 50 + w - 1);
    }
    // The title of the start-up screen at 7/2 is 75 rows high.
    style(pc::TRIPLEX_FONT, 7, 2);
    EXPECT_EQ(pc::gr_text_height("Telura"), 75);
}

TEST_F(TextTest, JustificationPlacesTheTextBox) {
    open_vga();
    struct { int font, h, v; } cases[] = {
        {pc::TRIPLEX_FONT, pc::CENTER_TEXT, pc::CENTER_TEXT}, {pc::TRIPLEX_FONT, pc::RIGHT_TEXT, pc::BOTTOM_TEXT},
        {pc::DEFAULT_FONT, pc::RIGHT_TEXT, pc::BOTTOM_TEXT},  {pc::DEFAULT_FONT, pc::CENTER_TEXT, pc::TOP_TEXT}};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.font) + " " + std::to_string(c.h) + " " + std::to_string(c.v));
        pc::gr_clear_device();
        style(c.font, 2, 1, c.h, c.v);
        const char* text = "HH";   // the same glyph at both ends: ink centred in the box
        int w = pc::gr_text_width(text), h = pc::gr_text_height(text);
        pc::gr_out_text_xy(320, 240, text);
        Box b = lit_box();
        double cx = (b.left + b.right) / 2.0;
        if (c.h == pc::CENTER_TEXT) {
            EXPECT_NEAR(cx, 320, 1.5);
        }
        if (c.h == pc::RIGHT_TEXT) {
            EXPECT_NEAR(cx, 320 - w / 2.0, 1.5);
        }
        if (c.v == pc::TOP_TEXT) {
            EXPECT_EQ(b.top, 240);
        }
        if (c.v == pc::CENTER_TEXT) {
            EXPECT_NEAR(b.top, 240 - h / 2, 1);
        }
        if (c.v == pc::BOTTOM_TEXT && c.font == pc::TRIPLEX_FONT) {
            EXPECT_EQ(b.bottom, 240);
        }   // baseline
        if (c.v == pc::BOTTOM_TEXT && c.font == pc::DEFAULT_FONT) {
            EXPECT_EQ(b.top, 240 - h + 1);
        }
    }
}

TEST_F(TextTest, VerticalTextIsTurnedCounterClockwise) {
    open_vga();
    style(pc::DEFAULT_FONT, 1, 1, pc::LEFT_TEXT, pc::TOP_TEXT, 1);
    pc::gr_out_text_xy(100, 100, "Telura");
    Box b = lit_box();
    EXPECT_EQ(b.left, 100);                     // glyph tops face left
    EXPECT_LE(b.width(), 8);
    EXPECT_GE(b.height(), 44);
    EXPECT_LE(b.bottom, 147);
    // The first letter is at the bottom: the T's bar is the column at x = 100.
    for (int c = 1; c < 7; ++c) EXPECT_NE(pixel_at(100, 147 - c), 0) << c;
}

TEST_F(TextTest, TextIsDrawnInTheColourAndClippedToTheViewport) {
    open_vga();
    pc::gr_set_colour(11);
    style(pc::TRIPLEX_FONT, 2, 1);
    pc::gr_out_text_xy(60, 50, "Telura");
    const std::vector<uint8_t> whole = pc::screen().pixels;
    ASSERT_GT(lit_box().right, 150);

    pc::gr_clear_device();
    pc::gr_set_viewport(0, 0, 99, 99, true);
    pc::gr_out_text_xy(60, 50, "Telura");
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            int expected = x <= 99 && y <= 99 ? whole[size_t(y) * 640 + x] : 0;
            ASSERT_EQ(pixel_at(x, y), expected) << x << "," << y;
            if (expected) {
                ASSERT_EQ(expected, 11);
            }
        }

    // A character without a stroked glyph takes a blank of a space's width.
    style(pc::TRIPLEX_FONT, 1, 1);
    EXPECT_EQ(pc::gr_text_width("\xf8"), pc::gr_text_width(" "));
}

}  // namespace
