// Pop-up menu windows: a framed, shadowed text window over a saved screen area.
#pragma once
#include <cstdint>

#include "menus/menu_setup.h"

// The saved rectangle's left, top, right and bottom (a byte each), then its cells.
using MenuWindow = uint8_t*;

// Saves columns left - 2 .. right and rows top .. bottom + 1, draws the shadow
// and the box (title, when not empty, on the bottom line) and makes the inside
// the console's text window, cleared. The colours are the settings' menu
// background and submenu choice.
MenuWindow open_menu_window(const MenuSetup& settings, int left, int top, int right, int bottom,
                            const char* title);
// Puts the saved cells back; menu colours, whole-screen text window.
void close_menu_window(const MenuSetup& settings, MenuWindow window);
// Draws a single-line box with the current colours (absolute cells).
void draw_single_box(int left, int top, int right, int bottom);
