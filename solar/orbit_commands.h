// The commands of the Solar Orbits views, from a key's character code or a
// mouse chord, and the zoom steps of the two scales.
#pragma once
#include <cstdint>

constexpr int16_t DEFAULT_ORBIT_SCALE = 21;   // AU spanned by the screen height, top view
constexpr int16_t DEFAULT_EDGE_SCALE = 4;     // AU spanned by the screen width, edge-on view
constexpr int16_t MAX_ORBIT_SCALE = 1500;

// The scale of each view, which the program keeps from one use of the
// display to the next.
struct OrbitScales {
    int16_t top = DEFAULT_ORBIT_SCALE;
    int16_t edge = DEFAULT_EDGE_SCALE;
};

enum class OrbitCommand { Draw, Leave, ToggleTrails, ZoomIn, ZoomOut, ZoomOutTen, ResetScale,
                          Print, Pick, Pause };

// Mouse chords 1..7 and key codes share one code space, as on the PC.
OrbitCommand orbit_command_of(int code, bool top_view);
// Zoom in, zoom out and "*": true when the scale changed (the limits hold it still).
bool zoom_orbit_scale(int16_t& scale, OrbitCommand command);
