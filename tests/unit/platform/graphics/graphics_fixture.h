// Helpers for the graphics device tests: open a mode, read the framebuffer
// and measure what was drawn.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/screen.h"

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right < left ? 0 : right - left + 1; }
    int height() const { return bottom < top ? 0 : bottom - top + 1; }
};

inline int pixel_at(int x, int y) { return pc::screen().pixels[size_t(y) * pc::screen().width + x]; }

// Bounding box of all pixels that are not 0.
inline Box lit_box() {
    const pc::EmulatedScreen& s = pc::screen();
    Box b;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.pixels[size_t(y) * s.width + x]) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

class GraphicsTest : public ::testing::Test {
protected:
    void open(int driver, int mode) {
        pc::gr_open(driver, mode, "");
        ASSERT_EQ(pc::gr_result(), pc::GR_OK) << "driver " << driver << " mode " << mode;
    }
    void open_vga() { open(pc::GR_VGA, 2); }
    void TearDown() override { pc::gr_close(); }

    // A fixed, busy picture to draw over.
    void scribble() {
        pc::EmulatedScreen& s = pc::screen();
        for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = uint8_t((i * 7 + i / 13) % 16);
    }
};
