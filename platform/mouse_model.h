// Inside the platform layer: the state behind the mouse driver, fed by the
// window's events or by the input script, and read by the pointer drawing.
#pragma once
#include <cstdint>

namespace pc {

void set_mouse_installed(bool installed);     // TELURA_MOUSE=none: no driver
bool mouse_installed();
void reset_mouse_model();                     // as at power-on
// The screen mode changed: default ranges (text 0..639 x 0..199, graphics
// the pixels), pointer centred.
void mouse_mode_changed();
// Driver coordinates a mode spans: text 640 x 200, graphics its pixels.
void mouse_extent(int& width, int& height);

// The window: a button went down or up; the pointer moved to driver
// coordinates x, y (fractions kept by the caller), counting dx, dy of motion.
void mouse_button_event(int button, bool down);
void mouse_moved(int x, int y, int dx, int dy);

// The script: `at` (no motion), `move` (motion and pointer; also the
// window's captured pointer) and a press of the buttons of `mask` (bit 0
// left, 1 right, 2 centre).
void mouse_place(int x, int y);
void mouse_move_by(int dx, int dy);
void mouse_script_press(int mask);
bool mouse_script_press_pending();
// The program waits without looking at the mouse while a scripted press is
// pending: a blocking key read drops a press no query has seen (and ends one
// that was seen); idle drops one that two waits in a row have not seen.
void mouse_program_waits(bool blocking_read);

// How many times the program has read the motion counters (the window
// captures the host pointer while a graphics screen keeps reading them).
uint64_t mouse_motion_reads();

// The pointer as drawn over the picture.
bool mouse_pointer_shown();
void mouse_pointer_position(int& x, int& y);

}  // namespace pc
