// The mouse driver calls as the program uses them. Only mouse_reset may be
// called when no mouse is present; the others then do nothing and report nothing.
#pragma once

extern int mouse_present;            // set once at start-up
extern int mouse_buttons;
struct MousePress { int count, x, y; };
extern MousePress mouse_press_table[3];  // 0 left, 1 right, 2 centre: last press count and place
extern int mouse_dx, mouse_dy;       // counts of the last mouse_motion

int mouse_reset(int& buttons);       // -1 when a driver is installed
void mouse_show();
void mouse_hide();
int mouse_press_info(int button);    // button state bits; fills mouse_press_table[button]
void mouse_set_position(int x, int y);
void mouse_x_range(int minimum, int maximum);
void mouse_y_range(int minimum, int maximum);
void mouse_motion();                 // fills mouse_dx, mouse_dy
int mouse_left_clicked();            // 1 when down; waits for the release
int mouse_right_clicked();
int mouse_center_clicked();
int mouse_chord();                   // chord code 1..7 once all buttons are up, 0 when none was down
