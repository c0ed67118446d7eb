// The emulated PC started headless once for the test program, and a VGA
// graphics screen opened for one test.
#pragma once
#include "support/headless_platform.h"

using VgaScreen = TestScreen;
