// Colours and sizes of the symbols of the three symbol sets.
#include "services/symbol_tables.h"

// Bodies 0..10, star classes 11..14, star 15, periodic and parabolic comets.
const int16_t SYMBOL_COLOURS[SYMBOL_SET_COUNT][SYMBOL_KIND_COUNT] = {
    {15, 11, 13, 9, 12, 9, 10, 2, 3, 8, 14, 15, 7, 8, 0, 11, 12, 13},
    {14, 11, 13, 9, 12, 9, 10, 2, 3, 8, 15, 15, 7, 8, 0, 11, 12, 13},
    {14, 15, 15, 9, 12, 14, 14, 2, 3, 8, 15, 15, 7, 8, 0, 11, 12, 13},
};

// The Moon's entry is set but unused: the Moon is drawn with its phase.
const int16_t LARGE_SYMBOL[SYMBOL_SET_COUNT][BODY_SYMBOL_COUNT] = {
    {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
    {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1},
    {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1},
};
