#include "sky/display_hooks.h"

DisplayHooks display_hooks;
