// The Sky Map window (right ascension of the left and right edges in hours,
// declination of the top and bottom edges in degrees): panning by a fifth of
// its size, zooming by a tenth on each side, and the whole-sky view.
#pragma once

struct MapWindow {
    double left_ra, right_ra, top_dec, bottom_dec;
};

double map_width_hours(const MapWindow& w);   // through 0h when left <= right
void pan_map_left(MapWindow& w);
void pan_map_right(MapWindow& w);
void pan_map_up(MapWindow& w);
void pan_map_down(MapWindow& w);
bool zoom_map_in(MapWindow& w);               // false: refused, nothing changed
bool zoom_map_out(MapWindow& w);

// The whole-sky view of the Sky Map: whether it is on, and the window it
// keeps aside meanwhile. The program keeps it from one display to the next.
struct FullMapView {
    bool on = false;
    MapWindow saved = {0.0, 0.0, 0.0, 0.0};
};
// Switches the whole-sky view on (keeping w aside) or off (giving it back).
void toggle_full_map_view(MapWindow& w, FullMapView& full, double aspect);
