// Inside the platform layer: one text cell drawn with the 8 x 16 font, as
// the window shows it and text screenshots record it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/fonts.h"

namespace pc {

// Draws character `ch` at `dst` (rows `stride` apart) in `fg` on `bg`; scan
// lines `bar_first` to `bar_last` are filled in `fg` (the cursor).
template <typename Pixel>
void paint_text_cell(Pixel* dst, size_t stride, uint8_t ch, Pixel fg, Pixel bg, int bar_first = 16,
                     int bar_last = -1) {
    const uint8_t* glyph = FONT_8X16[ch];
    for (int y = 0; y < 16; ++y) {
        Pixel* p = dst + static_cast<size_t>(y) * stride;
        uint8_t bits = glyph[y];
        bool bar = y >= bar_first && y <= bar_last;
        for (int x = 0; x < 8; ++x) p[x] = bar || (bits & (0x80 >> x)) ? fg : bg;
    }
}

}  // namespace pc
