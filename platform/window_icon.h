// The window's icon: a 16 x 16 picture of palette indices, drawn by
// tools/make_icon.py (which also writes the desktop icons in data/icons).
#pragma once
#include <cstdint>

namespace pc {

constexpr int WINDOW_ICON_SIZE = 16;
constexpr int WINDOW_ICON_COLOURS = 9;
extern const uint8_t WINDOW_ICON_PALETTE[WINDOW_ICON_COLOURS][4];   // R, G, B, A
extern const uint8_t WINDOW_ICON_PIXELS[WINDOW_ICON_SIZE][WINDOW_ICON_SIZE];

}  // namespace pc
