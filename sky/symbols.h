// The pixel patterns of every symbol (bodies, the Moon by phase, stars,
// comets), redrawing a symbol at a stored place to erase or repaint it, and
// the legend of the sky displays.
#pragma once
#include <cstdint>

extern const char* const LEGEND_NAMES[18];   // indexed by SymbolKind

void draw_symbol(int16_t kind, int16_t x, int16_t y, int16_t colour, int16_t moon_phase,
                 bool enlarged);
void draw_moon(int16_t x, int16_t y, int16_t colour, int16_t phase);
void draw_comet(int16_t x, int16_t y, int16_t colour, bool enlarged);
// The colour of a symbol: the grey ramp for stars on 256-colour screens, else
// SYMBOL_COLOURS of the current symbol set.
int16_t symbol_colour(int16_t kind, double magnitude);
// Exclusive or around it when trails are off: erases what was drawn there.
void redraw_symbol_at(int16_t x, int16_t y, int16_t kind, bool trails, int16_t moon_phase,
                      bool enlarged, double magnitude);
void draw_legend();
