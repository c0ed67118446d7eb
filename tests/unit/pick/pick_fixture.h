// Common to the pick tests: the emulated PC started headless once per test
// program, a VGA screen per test with the settings put back afterwards, and
// small star and comet lists. The input script holds one mouse motion that
// only a waiting read reaches; key tests push their keys beforehand.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "platform/graphics_device.h"
#include "platform/input.h"
#include "platform/pc_system.h"
#include "services/mouse_services.h"
#include "sky/graphics_layer.h"
#include "support/test_pc.h"

constexpr int SCRIPT_MOTION_X = 16, SCRIPT_MOTION_Y = -8;

inline ::testing::Environment* const pick_environment =
    add_headless_pc("frames 2000000000\nmove " + std::to_string(SCRIPT_MOTION_X) + " " +
                    std::to_string(SCRIPT_MOTION_Y) + "\nframes 2000000000\n");

using PickScreen = TestScreen;

// A star list of (ra hours, dec degrees) in this order, all drawn (class 12).
struct StarListFixture {
    StarRecord head{};
    std::vector<StarRecord> nodes;
    explicit StarListFixture(const std::vector<std::pair<double, double>>& places)
        : nodes(places.size()) {
        StarRecord* last = &head;
        for (size_t i = 0; i < places.size(); ++i) {
            StarRecord& s = nodes[i];
            s = StarRecord{};
            s.record_index = static_cast<int16_t>(i);
            s.star_class = 12;
            s.ra_code = static_cast<uint16_t>(places[i].first * 2000.0 + 0.5);
            const double d = places[i].second * 100.0;
            s.dec_code = static_cast<int16_t>(d < 0 ? d - 0.5 : d + 0.5);
            s.magnitude_code = 40;
            s.screen_x = s.screen_y = -1;
            last->next = &s;
            last = &s;
        }
        last->next = nullptr;
        test_catalogue().star_list = &head;
    }
};

inline CometRecord halley() { return periodic_test_comet("Halley"); }

// Screen pixels (screen coordinates) of a rectangle, row by row.
inline std::vector<int> screen_pixels(int left, int top, int right, int bottom) {
    int l, t, r, b;
    bool clip;
    pc::gr_get_viewport(l, t, r, b, clip);
    std::vector<int> p;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) p.push_back(pc::gr_get_pixel(x - l, y - t));
    return p;
}
