// The Sky Map window (right ascension of the left and right edges in hours,
// declination of the top and bottom edges in degrees): panning by a fifth of
// its size, zooming by a tenth on each side, and the whole-sky view.
#pragma once

struct MapWindow {
    double left_ra, right_ra, top_dec, bottom_dec;
};

// The Sky Map's window for the whole run: the program sets it from the
// settings before the display and reads it back after; the display pans and
// zooms it.
extern MapWindow sky_map_window;
void map_window_from_setup(double aspect);  // setup's map fields -> sky_map_window
void map_window_to_setup();                 // sky_map_window -> setup's map fields

double map_width_hours(const MapWindow& w);   // through 0h when left <= right
void pan_map_left(MapWindow& w);
void pan_map_right(MapWindow& w);
void pan_map_up(MapWindow& w);
void pan_map_down(MapWindow& w);
bool zoom_map_in(MapWindow& w);               // false: refused, nothing changed
bool zoom_map_out(MapWindow& w);

// Switches the whole-sky view on (keeping w aside) or off (giving it back).
extern bool full_map_view;
extern MapWindow saved_map_window;
void toggle_full_map_view(MapWindow& w, double aspect);
