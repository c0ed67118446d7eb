// A graphics screen opened headless for the sky drawing tests, with pixel
// helpers: lit offsets around a point, a region snapshot and lit boxes.
#pragma once
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

class SkyScreen : public ::testing::Test {
protected:
    void open(ForcedDisplay forced, int svga_mode = 0) {
        if (opened_) close_graphics();
        ASSERT_EQ(register_graphics_drivers(graphics, {forced, static_cast<int16_t>(svga_mode)}), 0);
        ASSERT_EQ(open_graphics(graphics), 0);
        opened_ = true;
    }
    void SetUp() override { open(ForcedDisplay::VGA); }
    void TearDown() override {
        if (opened_) close_graphics();
    }

    GraphicsContext graphics;   // the screen's, as the program keeps it

public:
    using Offsets = std::set<std::pair<int, int>>;
    // The lit pixels within +-r of (x, y), as offsets, and their colours.
    static Offsets lit_around(int x, int y, int r = 4) {
        Offsets out;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (pc::gr_get_pixel(x + dx, y + dy) != 0) out.insert({dx, dy});
        return out;
    }
    static std::vector<int> snapshot(int x0, int y0, int x1, int y1) {
        std::vector<int> v;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) v.push_back(pc::gr_get_pixel(x, y));
        return v;
    }
    static std::vector<int> whole_screen() { return snapshot(0, 0, pc::gr_max_x(), pc::gr_max_y()); }
    static int lit_count(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int v : snapshot(x0, y0, x1, y1)) n += v != 0;
        return n;
    }
    struct Box { int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1; };
    static Box lit_box(int x0, int y0, int x1, int y1) {
        Box b;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (pc::gr_get_pixel(x, y) != 0) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }

private:
    bool opened_ = false;
};
