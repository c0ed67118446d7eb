// The suite runs on the emulated PC started headless.
#include "support/headless_platform.h"
