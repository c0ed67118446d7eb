// Symbol patterns, offsets from the centre with y down.
#include "sky/symbols.h"

#include <cstddef>

#include "platform/graphics_device.h"
#include "services/symbol_tables.h"
#include "sky/graphics_layer.h"

const char* const LEGEND_NAMES[18] = {
    "Sun", "Mer", "Ven", "Ear", "Mars", "Jup", "Sat", "Ura", "Nep", "Plu", "Moon",
    "Star", "Star", "Star", "Star", "Star", "Periodic Comet", "Parabolic Comet"};

namespace {

struct Offset { int8_t dx, dy; };

const Offset PLUS_ARMS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
const Offset DIAMOND_REST[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
const Offset DISC_REST[] = {{-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}};
const Offset COMET_CROSS[] = {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}};

template <std::size_t N>
void plot_all(int16_t x, int16_t y, int16_t colour, int16_t write_mode, const Offset (&offsets)[N]) {
    for (const Offset& o : offsets)
        plot_pixel(static_cast<int16_t>(x + o.dx), static_cast<int16_t>(y + o.dy), colour, write_mode);
}

// Moon pattern rows dy = -2..+2: the lit dx span of each row; the ring of the
// new Moon lights only the two ends.
struct MoonRow { int8_t from, to; bool ends_only; };
struct MoonPattern { MoonRow rows[5]; };

const MoonPattern MOON_RING = {{{-1, 1, true}, {-2, 2, true}, {-2, 2, true}, {-2, 2, true}, {-1, 1, true}}};
// Phases 22, 67, 112, 157, 202, 247, 292 and up to 337 inclusive.
const MoonPattern MOON_PHASES[7] = {
    {{{-1, 0, false}, {-2, -1, false}, {-2, -1, false}, {-2, -1, false}, {-1, 0, false}}},
    {{{-1, 0, false}, {-2, 0, false}, {-2, 0, false}, {-2, 0, false}, {-1, 0, false}}},
    {{{-1, 0, false}, {-2, 1, false}, {-2, 1, false}, {-2, 1, false}, {-1, 0, false}}},
    {{{-1, 1, false}, {-2, 2, false}, {-2, 2, false}, {-2, 2, false}, {-1, 1, false}}},
    {{{0, 1, false}, {-1, 2, false}, {-1, 2, false}, {-1, 2, false}, {0, 1, false}}},
    {{{0, 1, false}, {0, 2, false}, {0, 2, false}, {0, 2, false}, {0, 1, false}}},
    {{{0, 1, false}, {1, 2, false}, {1, 2, false}, {1, 2, false}, {0, 1, false}}},
};

const MoonPattern& moon_pattern(int phase) {
    if (phase < 22 || phase > 337) return MOON_RING;
    if (phase >= 292) return MOON_PHASES[6];
    return MOON_PHASES[(phase - 22) / 45];
}

int symbol_set(const SymbolStyle& style) {
    const int set = style.symbol_set;
    return set >= 0 && set < SYMBOL_SET_COUNT ? set : 0;
}

}  // namespace

void draw_moon(int16_t x, int16_t y, int16_t colour, int16_t phase, int16_t write_mode) {
    const MoonPattern& pattern = moon_pattern(phase);
    for (int row = 0; row < 5; ++row) {
        const MoonRow& r = pattern.rows[row];
        int16_t py = static_cast<int16_t>(y + row - 2);
        if (r.ends_only) {
            plot_pixel(static_cast<int16_t>(x + r.from), py, colour, write_mode);
            plot_pixel(static_cast<int16_t>(x + r.to), py, colour, write_mode);
        } else {
            for (int dx = r.from; dx <= r.to; ++dx)
                plot_pixel(static_cast<int16_t>(x + dx), py, colour, write_mode);
        }
    }
}

void draw_comet(int16_t x, int16_t y, int16_t colour, bool enlarged, int16_t write_mode) {
    if (enlarged)
        plot_all(x, y, colour, write_mode, COMET_CROSS);
    else
        plot_pixel(x, y, colour, write_mode);
}

void draw_symbol(const Symbol& symbol, ScreenPoint at, int16_t colour, const SymbolStyle& style) {
    const int16_t kind = symbol.kind, x = at.x, y = at.y;
    const bool enlarged = style.enlarged;
    const int16_t write = style.trails ? pc::COPY_PUT : pc::XOR_PUT;
    if (kind == SYMBOL_MOON) {
        draw_moon(x, y, colour, symbol.moon_phase, write);
        return;
    }
    if (kind == SYMBOL_PERIODIC_COMET || kind == SYMBOL_PARABOLIC_COMET) {
        draw_comet(x, y, colour, enlarged, write);
        return;
    }
    bool body = kind >= SYMBOL_SUN && kind <= SYMBOL_PLUTO;
    plot_pixel(x, y, colour, write);
    if (body || (enlarged && (kind == SYMBOL_STAR_CLASS_1 || kind == SYMBOL_STAR_CLASS_2)))
        plot_all(x, y, colour, write, PLUS_ARMS);
    if ((body && LARGE_SYMBOL[symbol_set(style)][kind]) || (enlarged && kind == SYMBOL_STAR_CLASS_1))
        plot_all(x, y, colour, write, DIAMOND_REST);
    if (kind == SYMBOL_SUN) plot_all(x, y, colour, write, DISC_REST);
}

int16_t symbol_colour(const Symbol& symbol, const SymbolStyle& style) {
    const int16_t kind = symbol.kind;
    if (style.grey_ramp && kind >= SYMBOL_STAR_CLASS_1 && kind <= SYMBOL_STAR_CLASS_4) {
        StarColourMemo afresh;
        return star_colour_index(style.star_colours ? *style.star_colours : afresh, symbol.magnitude,
                                 style.faintest, style.brightest);
    }
    if (kind < 0 || kind >= SYMBOL_KIND_COUNT) return 0;
    return SYMBOL_COLOURS[symbol_set(style)][kind];
}

void redraw_symbol_at(ScreenPoint at, const Symbol& symbol, const SymbolStyle& style) {
    if (symbol.kind < 0 || (at.x == -1 && at.y == -1)) return;      // nothing was drawn there
    draw_symbol(symbol, at, symbol_colour(symbol, style), style);
}

void draw_legend(const SymbolStyle& style) {
    static const int16_t LEFT[5] = {SYMBOL_SUN, SYMBOL_MOON, SYMBOL_MERCURY, SYMBOL_VENUS, SYMBOL_MARS};
    static const int16_t RIGHT[5] = {SYMBOL_JUPITER, SYMBOL_SATURN, SYMBOL_URANUS, SYMBOL_NEPTUNE,
                                     SYMBOL_PLUTO};
    // Plain symbols by exclusive or, the Moon full.
    SymbolStyle plain;
    plain.symbol_set = style.symbol_set;
    plain.faintest = style.faintest;
    plain.brightest = style.brightest;
    plain.grey_ramp = style.grey_ramp;
    plain.star_colours = style.star_colours;
    for (int i = 0; i < 5; ++i) {
        int16_t y = static_cast<int16_t>(10 + 20 * i);
        redraw_symbol_at({10, y}, {LEFT[i], 180, 0.0}, plain);
        draw_text(20, y, LEGEND_NAMES[LEFT[i]],
                  {pc::TRIPLEX_FONT, 2, 3, pc::LEFT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    }
    const int max_x = pc::gr_max_x();
    for (int i = 0; i < 5; ++i) {
        int16_t y = static_cast<int16_t>(10 + 20 * i);
        redraw_symbol_at({static_cast<int16_t>(max_x - 10), y}, {RIGHT[i], 180, 0.0}, plain);
        draw_text(static_cast<int16_t>(max_x - 20), y, LEGEND_NAMES[RIGHT[i]],
                  {pc::TRIPLEX_FONT, 2, 3, pc::RIGHT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    }
}
