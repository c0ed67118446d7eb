// The main menu screen: the display list, the ten setup entries, the exit
// question, the program information and the command shell.
#pragma once
#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "menus/menu_setup.h"
#include "menus/setup_files.h"
#include "sky/graphics_layer.h"

// -1 exit confirmed, else the display key 0..9. The setup entries change the
// settings (Menu Save and Restore in the setup folder); the program
// information names the ephemeris, tells what the catalogue holds and which
// graphics mode the program opens.
int run_main_menu(MenuSetup& settings, const SetupFolder& folder, const Ephemeris& ephemeris,
                  const Catalogue& catalogue, const GraphicsContext& graphics);
int next_entry(int entry, int key);  // the entry a Tab or arrow key moves to
int display_click_key(int x, int y); // the key of a left click on the display list, ' ' off it
