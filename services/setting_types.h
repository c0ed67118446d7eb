// The kinds of value a few settings take, for the code that needs the kind
// without the whole settings record.
#pragma once
#include <cstdint>

enum DstRule : int16_t { DST_US = 0, DST_EUROPEAN = 1, DST_AUSTRALIAN = 2, DST_DISABLED = 3 };

enum class ForcedDisplay : int16_t {
    None, VGA, EGA, EGAMono, CGA, CGAMono, Hercules, IBM8514Low, IBM8514High, SVGA16, SVGA256
};

// A SuperVGA mode of 256 colours (-V1 to -V4: 640x400, 640x480, 800x600,
// 1024x768); 0 is the 16-colour SuperVGA driver.
constexpr bool svga256_mode_number(int svga_mode) { return svga_mode >= 1 && svga_mode <= 4; }
