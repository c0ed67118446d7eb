// The mouse driver (the functions of software interrupt 33h). Text mode
// coordinates are 8 units a cell in both directions; graphics ones are pixels.
#pragma once

namespace pc {

// Function 0: returns -1 when a driver is installed (buttons set), else 0.
int mouse_reset(int& buttons);
// Function 0's answer without the reset: whether a driver is installed
// (-1, buttons set) or not (0, buttons 0).
int mouse_status(int& buttons);
void mouse_show();                                   // function 1
void mouse_hide();                                   // function 2
void mouse_set_position(int x, int y);               // function 4, kept inside the range
// Function 5: current button state (bit 0 left, 1 right, 2 centre) and, for
// `button` (0 left, 1 right, 2 centre), the presses since the last call and
// the position of the last press.
int mouse_press_info(int button, int& count, int& x, int& y);
void mouse_x_range(int minimum, int maximum);         // function 7
void mouse_y_range(int minimum, int maximum);         // function 8
// Function 11: motion since the last call, in mickeys.
void mouse_motion(int& dx, int& dy);
// Function 3: the pointer position and the button state.
int mouse_position(int& x, int& y);

}  // namespace pc
