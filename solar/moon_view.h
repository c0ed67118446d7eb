// The view of the Jupiter's Moons display (zoom, tilt, orbit paths, kept for
// the program's run), the commands that change it and where each moon lies.
#pragma once
#include "services/civil_time.h"

struct MoonView { double zoom, width, tilt; bool show_orbits; };   // width: km across the screen
MoonView initial_moon_view();               // zoom 50, tilt 0.2, orbits shown
DayNumber moon_epoch();                     // 0:00 on day 0 of January 1984

struct MoonPlace { int x, y; bool hidden; };
// Screen place of moon 0..3 at day number t; max_x, max_y of the screen.
MoonPlace moon_place(int moon, DayNumber t, int max_x, int max_y, double width, double tilt);
int moon_half_size(int moon, int max_x, double width);
double jupiter_drawn_diameter(int max_x, double width);

// Extended keys come as 256 + scan code, mouse chords as 1..7, 0 is no command.
// A zoom ends the pass without a frame: redrawn when it applied, else skipped.
enum MoonStep { MOON_LEAVE, MOON_FRAME, MOON_REDRAW_AND_FRAME, MOON_REDRAW_ONLY, MOON_SKIP,
                MOON_PRINT };
MoonStep moon_command(int code, MoonView& view, bool& trails, bool& first_frame);
