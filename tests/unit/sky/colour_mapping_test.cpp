// Colour mapping, adapter choice and the star colour of the graphics layer.
#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "catalogue/star_file.h"
#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

namespace {

TEST(MapColour, FourColourCgaMode) {
    TestScreen screen(ForcedDisplay::CGA);
    ASSERT_TRUE(screen.ok);
    // colour, map_colour, draw_text's mapping
    const int cases[][3] = {{0, 0, 0},  {15, 15, 1}, {7, 15, 2},  {8, 15, 3},  {12, 1, 1},
                            {1, 2, 2},  {2, 3, 3},   {3, 1, 1},   {9, 1, 1},   {14, 3, 3},
                            {11, 3, 3}, {13, 2, 2},  {4, 2, 2},   {5, 3, 3},   {6, 1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(map_colour(c[0]), c[1]) << "colour " << c[0];
        EXPECT_EQ(map_text_colour(c[0]), c[2]) << "text colour " << c[0];
    }
}

TEST(MapColour, TwoColourModesLightEverythingButBlack) {
    for (ForcedDisplay forced : {ForcedDisplay::Hercules, ForcedDisplay::CGAMono, ForcedDisplay::EGAMono}) {
        TestScreen screen(forced);
        ASSERT_TRUE(screen.ok);
        const int driver = pc::gr_driver();
        EXPECT_EQ(map_colour(0), 0);
        EXPECT_EQ(map_text_colour(0), 0);
        for (int c = 1; c < 16; ++c) {
            EXPECT_EQ(map_colour(c), 15) << "driver " << driver << " colour " << c;
            EXPECT_EQ(map_text_colour(c), 15) << "driver " << driver << " colour " << c;
        }
    }
}

TEST(MapColour, ColourAdaptersUseColoursAsTheyAre) {
    struct Mode { ForcedDisplay forced; int svga_mode; };
    const Mode modes[] = {{ForcedDisplay::VGA, 0}, {ForcedDisplay::EGA, 0},
                          {ForcedDisplay::IBM8514High, 0}, {ForcedDisplay::SVGA256, 2}};
    for (const Mode& m : modes) {
        TestScreen screen(m.forced, m.svga_mode);
        ASSERT_TRUE(screen.ok);
        for (int c : {0, 1, 7, 12, 15, 16, 79, 143}) {
            EXPECT_EQ(map_colour(c), c);
            EXPECT_EQ(map_text_colour(c), c);
        }
    }
}

TEST(DriverChoice, EveryForcedDisplay) {
    struct Case { ForcedDisplay forced; int svga_mode; int driver, mode; };
    const Case cases[] = {
        {ForcedDisplay::SVGA256, 1, pc::GR_DETECT, 1}, {ForcedDisplay::SVGA256, 2, pc::GR_DETECT, 2},
        {ForcedDisplay::SVGA256, 4, pc::GR_DETECT, 4}, {ForcedDisplay::SVGA16, 0, pc::GR_DETECT, 4},
        {ForcedDisplay::IBM8514Low, 0, pc::GR_IBM8514, 0},
        {ForcedDisplay::IBM8514High, 0, pc::GR_IBM8514, 1},
        {ForcedDisplay::VGA, 0, pc::GR_VGA, 2},      {ForcedDisplay::EGA, 0, pc::GR_EGA, 1},
        {ForcedDisplay::CGA, 0, pc::GR_CGA, 1},      {ForcedDisplay::CGAMono, 0, pc::GR_CGA, 4},
        {ForcedDisplay::Hercules, 0, pc::GR_HERCMONO, 0},
        {ForcedDisplay::EGAMono, 0, pc::GR_EGAMONO, 0},
    };
    for (const Case& c : cases) {
        const GraphicsChoice choice{c.forced, static_cast<int16_t>(c.svga_mode)};
        int driver = -1, mode = -1;
        // A forced display ignores what detection found.
        choose_graphics_driver(choice, pc::GR_HERCMONO, 0, driver, mode);
        EXPECT_EQ(driver, c.driver) << "forced " << static_cast<int>(c.forced);
        EXPECT_EQ(mode, c.mode) << "forced " << static_cast<int>(c.forced);
        EXPECT_EQ(svga_detect_mode(choice), c.forced == ForcedDisplay::SVGA16 ? 4 : c.svga_mode);
    }
}

TEST(DriverChoice, DetectedAdapters) {
    const GraphicsChoice choice{ForcedDisplay::None, 0};
    const int kept[][2] = {{pc::GR_VGA, 2}, {pc::GR_EGA, 1}, {pc::GR_CGA, 4},
                           {pc::GR_HERCMONO, 0}, {pc::GR_EGAMONO, 0}};
    for (const auto& k : kept) {
        int driver = -1, mode = -1;
        choose_graphics_driver(choice, k[0], k[1], driver, mode);
        EXPECT_EQ(driver, k[0]);
        EXPECT_EQ(mode, k[1]);
    }
    // MCGA (2), EGA64 (4), 8514 (6), AT&T 400 (8), PC 3270 (10): CGA mode 1.
    for (int other : {2, 4, 6, 8, 10}) {
        int driver = -1, mode = -1;
        choose_graphics_driver(choice, other, 3, driver, mode);
        EXPECT_EQ(driver, pc::GR_CGA) << "detected " << other;
        EXPECT_EQ(mode, 1) << "detected " << other;
    }
}

TEST(StarColourIndex, RampPositionsAndMemo) {
    StarColourMemo memo;
    float saved_brightest = test_catalogue().brightest_star_magnitude;
    double cutoff = 4.2;
    test_catalogue().brightest_star_magnitude = -1.46f;
    const double b = test_catalogue().brightest_star_magnitude;
    struct Case { double magnitude; int index; };
    const Case cases[] = {
        {-2.0, 16},                     // brighter than every loaded star
        {b, 16},                        // the brightest star: white
        {b + (4.2 - b) * 0.51, 36},     // half way: 20 steps down the ramp
        {4.2, 55},                      // at the third cutoff: clamped to 39
        {4.3, 55},                      // fainter than the cutoff
        {0.0, 16 + static_cast<int>((0.0 - b) / (4.2 - b) * 40.0)},
    };
    for (const Case& c : cases) EXPECT_EQ(star_colour_index(memo, c.magnitude, cutoff, test_catalogue().brightest_star_magnitude), c.index) << c.magnitude;

    // Within 0.005 of the last magnitude the last result comes back; further
    // away, or under another cutoff, it is computed afresh.
    EXPECT_EQ(star_colour_index(memo, 2.0, cutoff, test_catalogue().brightest_star_magnitude), 16 + static_cast<int>((2.0 - b) / (4.2 - b) * 40.0));
    EXPECT_EQ(star_colour_index(memo, 2.004, cutoff, test_catalogue().brightest_star_magnitude), 16 + static_cast<int>((2.0 - b) / (4.2 - b) * 40.0));
    cutoff = 2.0;
    EXPECT_EQ(star_colour_index(memo, 2.004, cutoff, test_catalogue().brightest_star_magnitude), 55);
    EXPECT_EQ(star_colour_index(memo, 2.01, cutoff, test_catalogue().brightest_star_magnitude), 55);

    // Cutoff equal to the brightest magnitude and the star at both: the
    // brightest colour, no division by zero.
    cutoff = 3.0;
    test_catalogue().brightest_star_magnitude = 3.0f;
    EXPECT_EQ(star_colour_index(memo, 3.0, cutoff, test_catalogue().brightest_star_magnitude), 16);
    EXPECT_EQ(star_colour_index(memo, 3.5, cutoff, test_catalogue().brightest_star_magnitude), 55);
    EXPECT_EQ(star_colour_index(memo, 2.5, cutoff, test_catalogue().brightest_star_magnitude), 16);
    test_catalogue().brightest_star_magnitude = saved_brightest;
}

}  // namespace
