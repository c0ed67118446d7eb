// The sixteen colours of the PC by number, for the text console and the
// graphics screen alike, and the blink bit of a text colour.
#pragma once
#include <cstdint>

constexpr int16_t BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
                  LIGHT_GREY = 7, DARK_GREY = 8, LIGHT_BLUE = 9, LIGHT_GREEN = 10,
                  LIGHT_CYAN = 11, LIGHT_RED = 12, LIGHT_MAGENTA = 13, YELLOW = 14, WHITE = 15;
constexpr int16_t BLINK = 128;   // added to a text colour
