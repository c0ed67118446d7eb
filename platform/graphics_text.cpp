// Text on the graphics screen: the 8 x 8 bitmap font (whole sizes) and the
// stroked triplex font (any mult/div scale), justified, horizontal or turned
// a quarter turn counter-clockwise, in the current colour, clipped.
//
// Sizes: with character size 0 the user size mult/div applies; the bitmap
// font draws at mult/div truncated (at least 1), the stroked font at exactly
// mult/div (1/1: one font unit one pixel). Character size n >= 1 draws the
// bitmap font n times as large and the stroked font at n/4 (size 4 = 1/1).
//
// The text box: its width runs along the text, its height is 8 rows a size
// step for the bitmap font and from the top of the capitals to the baseline
// (both rows included) for the stroked font, whose descenders hang below.
// Justification places the box: left puts its first column at x, right its
// last column, centre its middle; top puts its first row at y, bottom its
// last row (the baseline of the stroked font), centre its middle. For
// vertical text the same holds for the turned box on the screen.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fonts.h"
#include "platform/graphics_device.h"
#include "platform/graphics_state.h"
#include "platform/screen.h"

namespace pc {
namespace gfx {
namespace {

struct Scale { double x, y; };

void bitmap_factors(int& nx, int& ny) {
    const State& s = state();
    if (s.char_size > 0) {
        nx = ny = s.char_size;
        return;
    }
    nx = std::max(1, s.mult_x / s.div_x);
    ny = std::max(1, s.mult_y / s.div_y);
}

Scale stroke_scale() {
    const State& s = state();
    if (s.char_size > 0) return {s.char_size / 4.0, s.char_size / 4.0};
    return {double(s.mult_x) / s.div_x, double(s.mult_y) / s.div_y};
}

const StrokeGlyph& glyph_of(unsigned char ch) {
    int i = ch - TRIPLEX_FIRST_CHAR;
    if (i < 0 || i >= TRIPLEX_GLYPH_COUNT) i = 0;   // no glyph: a blank of a space's width
    return TRIPLEX_GLYPHS[i];
}

int stroke_units(const char* text) {
    int units = 0;
    for (const char* p = text; *p; ++p) {
        const StrokeGlyph& g = glyph_of(static_cast<unsigned char>(*p));
        units += g.right - g.left;
    }
    return units;
}

int cap_rows() { return TRIPLEX_BASELINE - TRIPLEX_CAP_TOP; }

// Places the text box; maps a point of the unturned box (ax along the text,
// ay down from its top) to viewport coordinates.
struct Layout {
    int origin_x, origin_y;   // top-left of the box on the screen
    int width;                // along the text
    bool vertical;
    void to_screen(int ax, int ay, int& x, int& y) const {
        if (vertical) {
            x = origin_x + ay;
            y = origin_y + (width - 1 - ax);
        } else {
            x = origin_x + ax;
            y = origin_y + ay;
        }
    }
};

Layout layout(int x, int y, int width, int height) {
    const State& s = state();
    Layout l{};
    l.width = width;
    l.vertical = s.direction == 1;
    int bw = l.vertical ? height : width, bh = l.vertical ? width : height;
    l.origin_x = s.h_justify == CENTER_TEXT ? x - bw / 2 : s.h_justify == RIGHT_TEXT ? x - bw + 1 : x;
    l.origin_y = s.v_justify == CENTER_TEXT ? y - bh / 2 : s.v_justify == TOP_TEXT ? y : y - bh + 1;
    return l;
}

void draw_bitmap(int x, int y, const char* text) {
    int nx, ny;
    bitmap_factors(nx, ny);
    const int len = static_cast<int>(std::strlen(text));
    const Layout l = layout(x, y, 8 * nx * len, 8 * ny);
    const int colour = state().colour;
    for (int i = 0; i < len; ++i) {
        const uint8_t* rows = FONT_8X8[static_cast<unsigned char>(text[i])];
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b) {
                if (!(rows[r] & (0x80 >> b))) continue;
                for (int dy = 0; dy < ny; ++dy)
                    for (int dx = 0; dx < nx; ++dx) {
                        int px, py;
                        l.to_screen((8 * i + b) * nx + dx, r * ny + dy, px, py);
                        plot(px, py, colour, COPY_PUT);
                    }
            }
    }
}

void draw_stroked(int x, int y, const char* text) {
    const Scale sc = stroke_scale();
    const int height = static_cast<int>(std::lround(cap_rows() * sc.y)) + 1;
    const int width = static_cast<int>(std::lround(stroke_units(text) * sc.x));
    const Layout l = layout(x, y, width, height);
    const int colour = state().colour;
    int pen = 0;   // font units from the box's left edge to the glyph's left bearing
    for (const char* p = text; *p; ++p) {
        const StrokeGlyph& g = glyph_of(static_cast<unsigned char>(*p));
        bool down = false;
        int last_x = 0, last_y = 0;
        for (int k = 0; k < g.count; ++k) {
            const StrokePoint& pt = TRIPLEX_POINTS[g.first + k];
            if (pt.x == STROKE_PEN_UP) {
                down = false;
                continue;
            }
            int ax = static_cast<int>(std::lround((pen + pt.x - g.left) * sc.x));
            int ay = height - 1 + static_cast<int>(std::lround((pt.y - TRIPLEX_BASELINE) * sc.y));
            int sx, sy;
            l.to_screen(ax, ay, sx, sy);
            if (down) line_pixels(last_x, last_y, sx, sy, colour, COPY_PUT);
            else plot(sx, sy, colour, COPY_PUT);
            last_x = sx;
            last_y = sy;
            down = true;
        }
        pen += g.right - g.left;
    }
}

}  // namespace
}  // namespace gfx

using namespace gfx;

void gr_set_text_justify(int horizontal, int vertical) {
    if (horizontal < LEFT_TEXT || horizontal > RIGHT_TEXT || vertical < BOTTOM_TEXT || vertical > TOP_TEXT) {
        set_error(GR_ERROR);
        return;
    }
    state().h_justify = horizontal;
    state().v_justify = vertical;
}

void gr_set_text_style(int font, int direction, int char_size) {
    if (font != DEFAULT_FONT && font != TRIPLEX_FONT) {
        set_error(GR_INVALID_FONT);
        return;
    }
    if (direction != 0 && direction != 1) {
        set_error(GR_ERROR);
        return;
    }
    State& s = state();
    s.font = font;
    s.direction = direction;
    s.char_size = std::clamp(char_size, 0, 10);
}

void gr_set_user_char_size(int mult_x, int div_x, int mult_y, int div_y) {
    if (mult_x < 0 || mult_y < 0 || div_x <= 0 || div_y <= 0) {
        set_error(GR_ERROR);
        return;
    }
    State& s = state();
    s.mult_x = mult_x;
    s.div_x = div_x;
    s.mult_y = mult_y;
    s.div_y = div_y;
}

int gr_text_height(const char* text) {
    if (!text) return 0;
    if (state().font == DEFAULT_FONT) {
        int nx, ny;
        bitmap_factors(nx, ny);
        return 8 * ny;
    }
    return static_cast<int>(std::lround(cap_rows() * stroke_scale().y)) + 1;
}

int gr_text_width(const char* text) {
    if (!text) return 0;
    if (state().font == DEFAULT_FONT) {
        int nx, ny;
        bitmap_factors(nx, ny);
        return 8 * nx * static_cast<int>(std::strlen(text));
    }
    return static_cast<int>(std::lround(stroke_units(text) * stroke_scale().x));
}

void gr_out_text_xy(int x, int y, const char* text) {
    if (!require_open() || !text || !*text) return;
    if (state().font == DEFAULT_FONT) draw_bitmap(x, y, text);
    else draw_stroked(x, y, text);
    mark_screen_changed();
}

}  // namespace pc
