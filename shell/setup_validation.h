// Checks the settings before a display runs.
#pragma once
#include <string>
#include <vector>
#include "menus/menu_setup.h"

// 0 when the settings are acceptable; otherwise lists the faults on a cleared
// screen, asks for a key and returns -1. Silently clamps a few fields.
int validate_setup(MenuSetup& s);
// The checks alone, in order: applies the clamps to `s` and returns the messages.
std::vector<std::string> setup_faults(MenuSetup& s);
