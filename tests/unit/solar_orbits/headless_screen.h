// The emulated PC started headless once for the test program, and a VGA
// graphics screen opened for one test.
#pragma once
#include "support/test_pc.h"

inline ::testing::Environment* const headless_pc = add_headless_pc("# no input\n");

using VgaScreen = TestScreen;
