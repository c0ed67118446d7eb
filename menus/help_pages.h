// The help displays (key 0) and the program information window (key I).
#pragma once
#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "menus/menu_setup.h"
#include "sky/graphics_layer.h"

void show_help_displays();           // eight pages; Esc or the Left-and-Right chord leaves
void help_prompt();
// Inside the window the main menu opened: the settings of the options, and
// the graphics mode that `graphics` last opened.
void show_program_info(const MenuSetup& settings, const Ephemeris& ephemeris,
                       const Catalogue& catalogue, const GraphicsContext& graphics);
