// Inside the platform layer: the one emulated screen that the console and the
// graphics device write and that the backends show and dump.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

struct EmulatedScreen {
    bool graphics = false;            // false: 80 x 25 text mode
    // Text mode: one character (code page 437) and one attribute a cell.
    uint8_t chars[25][80] = {};
    uint8_t attrs[25][80] = {};
    int cursor_col = 0, cursor_row = 0;          // absolute, 0-based
    int cursor_start = 6, cursor_end = 7;        // scan lines; start & 0x20 hides it
    // Graphics mode: indexed pixels, row by row.
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t palette[256][3] = {};                // 6-bit DAC values
    int colour_count = 16;                       // larger of palette size and max colour + 1
    double aspect = 1.0;                         // shown stretched to 4:3 anyway
    std::string mode_name;
    uint64_t generation = 0;                     // bumped on every change, for presenting
};

EmulatedScreen& screen();
void mark_screen_changed();                      // ++generation
// The screen and the graphics device as at power-on: 80 x 25 text, blank,
// no graphics mode (a new run in the same process).
void reset_screen();

// Standard EGA/VGA palette for colours 0..15, as 6-bit DAC values.
extern const uint8_t EGA_PALETTE[16][3];

}  // namespace pc
