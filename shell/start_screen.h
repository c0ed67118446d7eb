// The start-up screen: star field, title, gliding disc, version and the
// hardware report, shown on the open graphics screen while the data load.
#pragma once
#include "menus/menu_setup.h"
#include "sky/graphics_layer.h"

extern const char* const VERSION_TEXT;

// The hardware report follows the settings' options; quick start skips the
// final pause. `choice`: the adapter the screen was opened for.
void show_start_screen(const MenuSetup& settings, const GraphicsChoice& choice);
void scatter_stars(int count, bool grey_ramp);   // `count` random stars, on the grey ramp or not
