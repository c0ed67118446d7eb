// The size list, the common scale and the texts of the Object Sizes display.
#include <gtest/gtest.h>

#include <string>

#include "solar/body_sizes.h"
#include "solar/object_sizes.h"

namespace {

TEST(SizeObjects, NamesDiametersAndPrintedMiles) {
    struct Row { const char* name; double km; const char* miles; };
    // The rows follow the index order of SIZE_OBJECTS, and the tests below pick objects by that
    // index, such as 0 for the Sun, 3 for the Earth and 24 for 1986 U8. Inserting an object in the
    // middle shifts them. The miles are the kilometres times 0.62, rounded: 12756 * 0.62 = 7908.72
    // gives 7,909.
    const Row rows[SIZE_OBJECT_COUNT] = {
        {"Sun", 1392000, "863,040"},       {"Mercury", 4878, "3,024"},
        {"Venus", 12100, "7,502"},         {"Earth", 12756, "7,909"},
        {"Mars", 6796, "4,214"},           {"Jupiter", 143800, "89,156"},
        {"Saturn", 120000, "74,400"},      {"Uranus", 50800, "31,496"},
        {"Neptune", 49500, "30,690"},      {"Pluto", 5800, "3,596"},
        {"Moon", 3000, "1,860"},           {"Auriga B", 2800000000.0, "1,736,000,000"},
        {"Betelgeuse", 700000000, "434,000,000"}, {"Io", 3632, "2,252"},
        {"Europa", 3126, "1,938"},         {"Ganymede", 5276, "3,271"},
        {"Callisto", 4820, "2,988"},       {"Titan", 5150, "3,193"},
        {"Rhea", 1530, "949"},             {"Phoebe", 160, "99"},
        {"Iapetus", 1440, "893"},          {"Miranda", 500, "310"},
        {"Oberon", 1600, "992"},           {"Ariel", 1200, "744"},
        {"1986 U8", 30, "19"},             {"Triton", 2700, "1,674"},
        {"Nereid", 500, "310"},            {"1989 N1", 150, "93"},
        {"Charon", 1590, "986"},
    };
    for (int n = 0; n < SIZE_OBJECT_COUNT; ++n) {
        EXPECT_STREQ(SIZE_OBJECTS[n].name, rows[n].name) << n;
        EXPECT_EQ(SIZE_OBJECTS[n].diameter_km, rows[n].km) << n;
        // The caller owns the buffer that the text is written to, so it has to outlive the use of
        // the result.
        char text[SIZE_TEXT_SIZE];
        EXPECT_EQ(std::string(size_miles_text(SIZE_OBJECTS[n].diameter_km, text)),
                  std::string(rows[n].miles) + " Miles")
            << n;
    }
    // Jupiter's moons take their diameters from the same list.
    for (int m = 0; m < 4; ++m)
        EXPECT_STREQ(SIZE_OBJECTS[JUPITER_MOONS[m].size_object].name, JUPITER_MOONS[m].name);
}

TEST(SizeScale, LargerObjectGetsHalfTheUsableRadius) {
    struct Case { int max_x, max_y, a, b, radius_a, radius_b; };
    // R is the smaller of half the width and the full height, less 20, and the larger object gets
    // R / 2. On 639 by 479 that is 299.5 / 2 = 149.75, cut to 149; the Earth beside the Sun gets
    // 149.75 * 12756 / 1392000 = 1.37, cut to 1. The larger object may come second, as in the pair
    // 10 and 5.
    const Case cases[] = {
        {639, 479, 3, 3, 149, 149},        // R = 319.5 - 20: both R/2
        {639, 479, 0, 3, 149, 1},          // Sun and Earth: the Earth still a pixel wide
        {639, 479, 11, 24, 149, 0},        // 1986 U8 too small for the scale
        {639, 479, 10, 5, 3, 149},
        {319, 199, 5, 6, 69, 58},          // R = 159.5 - 20
        {719, 347, 6, 6, 163, 163},        // R = 347 - 20: the height limits
        {639, 199, 0, 0, 89, 89},          // R = 199 - 20
    };
    for (const Case& c : cases) {
        const double da = SIZE_OBJECTS[c.a].diameter_km, db = SIZE_OBJECTS[c.b].diameter_km;
        // The scale gives pixels of radius per kilometre of diameter, so the products below are
        // radii without a further halving.
        const double k = size_scale(c.max_x, c.max_y, da, db);
        EXPECT_EQ(static_cast<int>(k * da), c.radius_a) << c.a << " " << c.b << " " << c.max_x;
        EXPECT_EQ(static_cast<int>(k * db), c.radius_b) << c.a << " " << c.b << " " << c.max_x;
    }
}

TEST(SizeRatio, LargerFirstAndGrouped) {
    struct Case { int a, b; const char* text; };
    // The numbers keep the order of the arguments and the smaller object is the 1.0, on whichever
    // side it stands. Sun to Earth is 1392000 / 12756 = 109.1; objects 21 and 26 are both 500 km,
    // so both sides read 1.0.
    const Case cases[] = {
        {3, 3, "1.0 : 1.0"},
        {0, 3, "109.1 : 1.0"},
        {3, 0, "1.0 : 109.1"},
        {11, 24, "93,333,333.3 : 1.0"},
        {24, 11, "1.0 : 93,333,333.3"},
        {0, 19, "8,700.0 : 1.0"},
        {21, 26, "1.0 : 1.0"},
    };
    for (const Case& c : cases) {
        char text[SIZE_TEXT_SIZE];
        EXPECT_STREQ(size_ratio_text(SIZE_OBJECTS[c.a].diameter_km, SIZE_OBJECTS[c.b].diameter_km,
                                     text),
                     c.text)
            << c.a << " " << c.b;
    }
}

}  // namespace
