// Inside the platform layer: how big the window starts and where the 4:3
// picture sits in it. Every screen mode fills the same picture: its pixels
// are scaled to it by nearest neighbour to a whole multiple, then linearly to
// the final size, so pixels stay crisp at any size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// The window's scale: a whole factor (1..16), or 0 for `fit` (the default).
struct ScaleSetting {
    int factor = 0;
};

struct Size {
    int w = 0, h = 0;
};
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The size of a starting window on a desktop whose usable area is `usable`
// (the window frame's room already taken off): the factor asked for, or for
// `fit` the largest whole factor of 640 x 480 that fits; never larger than
// `usable`. `reduced` tells that the factor asked for did not fit.
Size start_window_size(const ScaleSetting& setting, Size usable, bool& reduced);

// The picture's place in a window of `window` pixels. `fit`: the largest 4:3
// picture that fits, snapped to the largest whole multiple of 640 x 480 when
// that leaves little over; a factor: the largest whole multiple of 640 x 480
// up to it, or the largest 4:3 picture when even 640 x 480 does not fit.
// Always inside the window: empty (0 x 0) when not even 4 x 3 pixels fit.
Rect picture_rect(const ScaleSetting& setting, Size window);

// One axis of the scaler: output pixel i shows source pixel `from[i]`, mixed
// with source pixel from[i] + 1 by weight[i] / 256 (0: from[i] alone).
struct AxisMap {
    std::vector<int> from;
    std::vector<uint8_t> weight;
    // The output pixels [first, last) whose colour depends on any source
    // pixel from `a` to `b` inclusive.
    void outputs_of(int a, int b, int& first, int& last) const;
};
AxisMap sharp_axis(int source, int output);

}  // namespace pc
