// The start-up screen: star field, title, gliding disc, version and the
// hardware report, shown on the open graphics screen while the data load.
#pragma once
#include "menus/menu_setup.h"

extern const char* const VERSION_TEXT;

// The hardware report follows the settings' options; quick start skips the
// final pause.
void show_start_screen(const MenuSetup& settings);
void scatter_stars(int count);                // `count` random stars
