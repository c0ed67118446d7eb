// The window's size at start, the picture's place in it and the scaler that
// fills it from every screen mode.
#include <gtest/gtest.h>

#include "platform/window_scale.h"

using pc::AxisMap;
using pc::Rect;
using pc::ScaleSetting;
using pc::Size;

namespace {

ScaleSetting factor(int k) {
    ScaleSetting s;
    s.factor = k;
    return s;
}

}  // namespace

TEST(StartWindow, NeverExceedsTheUsableDesktop) {
    struct Case { int factor, usable_w, usable_h, w, h; bool reduced; } cases[] = {
        {0, 1904, 1032, 1280, 960, false},   // fit on a 1080p desktop: twice
        {3, 1904, 1032, 1280, 960, true},    // three times is cut off: reduced to twice
        {1, 1904, 1032, 640, 480, false},
        {2, 2544, 1392, 1280, 960, false},   // a factor that fits is kept
        {0, 2544, 1392, 1280, 960, false},
        {0, 2544, 1552, 1920, 1440, false},  // 2560 x 1600: three times
        {0, 600, 400, 532, 399, false},      // smaller than 640 x 480: the largest 4:3 size
        {2, 600, 400, 532, 399, true},
    };
    for (const Case& c : cases) {
        bool reduced = !c.reduced;
        Size s = pc::start_window_size(factor(c.factor), Size{c.usable_w, c.usable_h}, reduced);
        EXPECT_LE(s.w, c.usable_w);
        EXPECT_LE(s.h, c.usable_h);
        EXPECT_EQ(reduced, c.reduced) << c.factor << " on " << c.usable_w << "x" << c.usable_h;
        if (c.w == 532) {
            EXPECT_EQ(s.w * 3, s.h * 4);
            EXPECT_GE(s.w, 528);
        } else {
            EXPECT_EQ(s.w, c.w);
            EXPECT_EQ(s.h, c.h);
        }
    }
}

TEST(PictureRect, FitSnapsToWholeFactorsOnlyWhenLittleIsLeftOver) {
    struct Case { int factor, win_w, win_h, x, y, w, h; } cases[] = {
        {0, 1280, 960, 0, 0, 1280, 960},       // exactly twice
        {0, 1300, 980, 10, 10, 1280, 960},     // a few pixels over: still twice
        {0, 1000, 700, 34, 0, 932, 699},       // 1000 x 700: the whole height, not 1x with borders
        {0, 1920, 1080, 240, 0, 1440, 1080},   // fullscreen on 1080p fills the height
        {2, 1920, 1080, 320, 60, 1280, 960},   // a whole factor keeps its multiple
        {3, 1920, 1080, 320, 60, 1280, 960},   // ...up to the largest that fits
        {2, 500, 400, 0, 12, 500, 375},        // smaller than 640 x 480: shrinks to fit
    };
    for (const Case& c : cases) {
        Rect r = pc::picture_rect(factor(c.factor), Size{c.win_w, c.win_h});
        EXPECT_EQ(r.w, c.w) << c.factor << " in " << c.win_w << "x" << c.win_h;
        EXPECT_EQ(r.h, c.h) << c.factor << " in " << c.win_w << "x" << c.win_h;
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_LE(r.x + r.w, c.win_w);
        EXPECT_LE(r.y + r.h, c.win_h);
    }
}

TEST(PictureRect, StaysInsideAWindowTooSmallForIt) {
    // Nothing enforces the window's least size without a window manager:
    // the picture is the largest 4:3 one inside, or none where 4 x 3 does not fit.
    struct Case { int win_w, win_h, w, h; } cases[] = {
        {1, 1, 0, 0}, {640, 1, 0, 0}, {1, 480, 0, 0}, {3, 3, 0, 0}, {640, 2, 0, 0},
        {4, 3, 4, 3}, {7, 100, 4, 3}, {640, 3, 4, 3}, {100, 7, 8, 6},
    };
    for (int f : {0, 1, 2}) {
        for (const Case& c : cases) {
            Rect r = pc::picture_rect(factor(f), Size{c.win_w, c.win_h});
            EXPECT_EQ(r.w, c.w) << f << " in " << c.win_w << "x" << c.win_h;
            EXPECT_EQ(r.h, c.h) << f << " in " << c.win_w << "x" << c.win_h;
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, c.win_w);
            EXPECT_LE(r.y + r.h, c.win_h);
        }
    }
}

// Every mode fills the same picture; each output pixel shows one source pixel
// or mixes two neighbours, so edges are at most one output pixel soft, and a
// whole multiple is pure nearest neighbour with equal pixel sizes.
TEST(SharpAxis, EveryModeFillsThePictureWithCrispPixels) {
    const int modes[][2] = {{640, 480}, {640, 400}, {640, 350}, {640, 200}, {320, 200},
                            {800, 600}, {1024, 768}};
    const int pictures[] = {1280, 960, 932, 699, 1440, 1080, 500, 375};
    for (const auto& mode : modes)
        for (int axis = 0; axis < 2; ++axis)
            for (int output : pictures) {
                const int source = mode[axis];
                AxisMap map = pc::sharp_axis(source, output);
                ASSERT_EQ(static_cast<int>(map.from.size()), output);
                EXPECT_EQ(map.from.front(), 0);
                EXPECT_EQ(map.from.back() + (map.weight.back() ? 1 : 0), source - 1);
                int mixed = 0;
                for (int i = 1; i < output; ++i) {
                    EXPECT_GE(map.from[i], map.from[i - 1]);
                    if (output >= source) {
                        EXPECT_LE(map.from[i], map.from[i - 1] + 1);
                    }
                    if (map.weight[i]) ++mixed;
                }
                if (output % source == 0) {
                    EXPECT_EQ(mixed, 0) << source << " -> " << output;
                    for (int i = 0; i < output; ++i) EXPECT_EQ(map.from[i], i / (output / source));
                } else if (output > source) {
                    // At most one mixed pixel at each boundary between source pixels.
                    EXPECT_LT(mixed, source) << source << " -> " << output;
                }
            }
}

TEST(SharpAxis, FindsTheOutputsThatAChangedSourceSpanReaches) {
    AxisMap map = pc::sharp_axis(400, 960);
    for (int a : {0, 1, 57, 398}) {
        int first, last;
        map.outputs_of(a, a + 1, first, last);
        for (int i = 0; i < 960; ++i) {
            bool depends = (map.from[i] >= a && map.from[i] <= a + 1) ||
                           (map.weight[i] && map.from[i] + 1 >= a && map.from[i] + 1 <= a + 1);
            EXPECT_EQ(depends, i >= first && i < last) << "output " << i << " source " << a;
        }
    }
}
