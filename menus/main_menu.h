// The main menu screen: the display list, the ten setup entries, the exit
// question, the program information and the command shell.
#pragma once
#include "ephemeris/ephemeris.h"

extern int selected_entry;           // highlighted setup entry 0..9, -1 none
extern int view_index;               // Horizon view direction in 45-degree steps

// -1 exit confirmed, else the display key 0..9; the ephemeris is the one the
// program information names.
int run_main_menu(const Ephemeris& ephemeris);
void draw_main_menu();
void draw_entry(int entry, bool highlighted);
void show_entry_help(int entry);
int next_entry(int entry, int key);  // the entry a Tab or arrow key moves to
int display_click_key(int x, int y); // the key of a left click on the display list, ' ' off it
