// The emulated PC started headless once for a test program, with an empty
// input script; screens dumped on closing graphics go to TELURA_TEST_SCREENS
// when that is set (to look at them), else to the scratch folder.
#pragma once
#include "support/test_pc.h"

inline ::testing::Environment* const headless_platform = add_headless_pc("# no input\n");
