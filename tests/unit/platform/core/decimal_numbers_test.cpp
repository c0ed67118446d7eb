#include <gtest/gtest.h>

#include <cfloat>

#include "platform/decimal_numbers.h"

namespace {

TEST(DecimalNumbers, RealsAreReadAsDecimalOnly) {
    const struct { const char* text; double value; } cases[] = {
        {"93.210", 93.21}, {"  -45.5\r\n", -45.5}, {"+.5", 0.5}, {"5.", 5.0}, {"1.5e2x", 150.0},
        {"2E-1", 0.2}, {"1e", 1.0}, {"1e+", 1.0}, {"-.e3", 0.0}, {"", 0.0}, {"abc", 0.0},
        // Not decimal numbers: none of them reads as anything but 0.
        {"0x10", 0.0}, {"0x1p-10740", 0.0}, {"inf", 0.0}, {"-infinity", 0.0}, {"nan", 0.0},
        {"NAN(1)", 0.0},
        // Too large for a double: the largest finite value, never an infinity.
        {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::decimal_real(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(pc::decimal_real(nullptr), 0.0);
}

TEST(DecimalNumbers, IntegersSaturateAtSixteenBits) {
    const struct { const char* text; int16_t value; } cases[] = {
        {"12", 12}, {" +5", 5}, {"-7abc", -7}, {"3.9", 3}, {"0x12", 0}, {"", 0}, {"-", 0},
        {"32767", 32767}, {"32768", 32767}, {"70000", 32767}, {"-32768", -32768},
        {"-70000", -32768}, {"99999999999999999999999", 32767},
    };
    for (const auto& c : cases) EXPECT_EQ(pc::decimal_int16(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(pc::decimal_int16(nullptr), 0);
}

}  // namespace
