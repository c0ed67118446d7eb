// What the displays draw as symbols, and the colour and size of each symbol
// in the three symbol sets (the symbol_set setting, option -S#).
#pragma once
#include <cstdint>

enum SymbolKind : int16_t {
    SYMBOL_SUN = 0, SYMBOL_MERCURY, SYMBOL_VENUS, SYMBOL_EARTH, SYMBOL_MARS, SYMBOL_JUPITER,
    SYMBOL_SATURN, SYMBOL_URANUS, SYMBOL_NEPTUNE, SYMBOL_PLUTO, SYMBOL_MOON,    // = BodyId
    SYMBOL_STAR_CLASS_1, SYMBOL_STAR_CLASS_2, SYMBOL_STAR_CLASS_3,
    SYMBOL_STAR_CLASS_4,                       // never drawn on the sky displays
    SYMBOL_STAR, SYMBOL_PERIODIC_COMET, SYMBOL_PARABOLIC_COMET
};

constexpr int SYMBOL_SET_COUNT = 3;            // 0 default, 1 alternate 1, 2 alternate 2
constexpr int SYMBOL_KIND_COUNT = 18;
constexpr int BODY_SYMBOL_COUNT = 11;

extern const int16_t SYMBOL_COLOURS[SYMBOL_SET_COUNT][SYMBOL_KIND_COUNT];
extern const int16_t LARGE_SYMBOL[SYMBOL_SET_COUNT][BODY_SYMBOL_COUNT];   // 1: large symbol
