// The pixel patterns of every symbol (bodies, the Moon by phase, stars,
// comets), redrawing a symbol at a stored place to erase or repaint it, and
// the legend of the sky displays.
#pragma once
#include <cstdint>

#include "sky/graphics_layer.h"

extern const char* const LEGEND_NAMES[18];   // indexed by SymbolKind

// How a display draws its symbols: what it was handed of the settings and
// whether its trails are on.
struct SymbolStyle {
    bool trails = false;        // drawn plainly; off: by exclusive or, so drawing again erases
    bool enlarged = false;      // the enlarged stars of the Stars form
    int16_t symbol_set = 0;     // the row of SYMBOL_COLOURS and LARGE_SYMBOL
    double faintest = 4.2;      // the third magnitude cutoff: the dim end of the grey ramp
    double brightest = 99.0;    // the brightest star loaded: its bright end
    bool grey_ramp = false;     // stars in the grey ramp (the screen's choice has it)
    StarColourMemo* star_colours = nullptr;   // the program's memo of their colours; none: afresh
};

// One symbol: its SymbolKind (negative: nothing is drawn, only the place is
// wanted), the Moon's phase in degrees and a star's magnitude.
struct Symbol {
    int16_t kind = -1;
    int16_t moon_phase = 0;
    double magnitude = 0.0;
};

// A pixel of the screen; (-1, -1) where nothing is drawn.
struct ScreenPoint {
    int16_t x = -1, y = -1;
};

// Drawn plainly with trails on, else by exclusive or.
void draw_symbol(const Symbol& symbol, ScreenPoint at, int16_t colour, const SymbolStyle& style);
// write_mode pc::COPY_PUT or pc::XOR_PUT, as plot_pixel takes it.
void draw_moon(int16_t x, int16_t y, int16_t colour, int16_t phase, int16_t write_mode);
void draw_comet(int16_t x, int16_t y, int16_t colour, bool enlarged, int16_t write_mode);
// The colour of a symbol: the grey ramp for stars when the style has it, else
// SYMBOL_COLOURS of the style's symbol set.
int16_t symbol_colour(const Symbol& symbol, const SymbolStyle& style);
// By exclusive or when trails are off: erases what was drawn there.
void redraw_symbol_at(ScreenPoint at, const Symbol& symbol, const SymbolStyle& style);
void draw_legend(const SymbolStyle& style);   // only the style's symbol set counts
