// The handler of mathematical errors: arc cosines pushed outside -1..1 are
// answered quietly, rounding beyond +-1 in an arc sine is no error.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/math_error.h"
#include "shell/error_screens.h"

namespace {

TEST(MathError, ArcCosineOutsideItsDomain) {
    struct Case { double arg, result; } cases[] = {
        {1.0000000000000002, 0.0}, {1.5, 0.0}, {HUGE_VAL, 0.0},
        {-1.0000000000000002, M_PI}, {-3.0, M_PI}, {-HUGE_VAL, M_PI},
    };
    for (const Case& c : cases) {
        MathErrorRecord error{MATH_DOMAIN, "acos", c.arg, 0.0, NAN};
        EXPECT_EQ(report_math_error(error), 1) << c.arg;
        EXPECT_EQ(error.retval, c.result) << c.arg;
        EXPECT_EQ(guarded_acos(c.arg), c.result) << c.arg;
    }
    EXPECT_EQ(guarded_acos(-1.0), M_PI);
    EXPECT_EQ(guarded_acos(0.5), std::acos(0.5));
}

TEST(MathError, ArcSineRoundingIsNoError) {
    EXPECT_EQ(guarded_asin(1.0000000000000002), M_PI / 2);
    EXPECT_EQ(guarded_asin(-1.0000000000000004), -M_PI / 2);
    EXPECT_EQ(guarded_asin(0.25), std::asin(0.25));
}

TEST(MathError, InRangeArgumentsPassStraightThrough) {
    EXPECT_EQ(guarded_sqrt(2.0), std::sqrt(2.0));
    EXPECT_EQ(guarded_sqrt(0.0), 0.0);
    EXPECT_EQ(guarded_log(10.0), std::log(10.0));
    EXPECT_EQ(guarded_log10(1000.0), 3.0);
}

}  // namespace
