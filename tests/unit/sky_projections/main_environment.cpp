// The suite runs on the emulated PC started headless.
#include "unit/sky_graphics/headless_platform.h"
