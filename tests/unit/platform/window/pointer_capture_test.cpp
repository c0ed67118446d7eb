// When the window captures the host pointer: while a graphics screen keeps
// reading motion, released by the key or by losing focus, captured again by
// a click, let go when the reading stops.
#include <gtest/gtest.h>

#include "platform/pointer_capture.h"

TEST(PointerCapture, FollowsAStretchOfMotionReadingOnGraphicsScreens) {
    pc::PointerCapture c;
    c.observe(0.0, true, 1);                  // a single read to drop old motion
    c.observe(0.1, true, 1);
    EXPECT_FALSE(c.captured());
    c.observe(0.2, true, 2);
    c.observe(0.25, true, 3);                 // pick mode reads on every pass
    EXPECT_TRUE(c.captured());
    c.observe(0.5, true, 3);
    EXPECT_TRUE(c.captured()) << "a short pause in reading keeps it";
    c.observe(0.6, true, 3);
    EXPECT_FALSE(c.captured()) << "the program stopped reading motion";
    c.observe(1.0, false, 10);                // text screens never capture
    EXPECT_FALSE(c.captured());
}

TEST(PointerCapture, ReleasedByTheKeyOrFocusAndCapturedAgainByAClick) {
    pc::PointerCapture c;
    c.observe(0.0, true, 3);
    ASSERT_TRUE(c.captured());
    EXPECT_FALSE(c.press()) << "a click while captured is the program's";
    c.toggle();
    EXPECT_FALSE(c.captured());
    c.observe(0.1, true, 4);
    EXPECT_FALSE(c.captured()) << "reading goes on, the pointer stays free";
    EXPECT_TRUE(c.press());
    EXPECT_TRUE(c.captured());

    c.focus(false);
    EXPECT_FALSE(c.captured());
    c.focus(true);
    EXPECT_FALSE(c.captured()) << "coming back does not grab the pointer";
    c.toggle();
    EXPECT_TRUE(c.captured()) << "the key captures a released pointer";

    c.toggle();
    c.observe(1.0, true, 4);                  // reading stopped: the release is forgotten
    c.observe(1.1, true, 7);
    EXPECT_TRUE(c.captured()) << "the next stretch of reading captures afresh";
}
