// The mouse driver calls as the program uses them. Only mouse_reset may be
// called when no mouse is present; the others then do nothing and report nothing.
#pragma once

// The mouse as the driver reports it; the key waits of every layer ask.
struct MouseState {
    bool present = false;   // a driver is installed
    int buttons = 0;        // its buttons
};
MouseState mouse_state();            // read from the driver each time, never kept

void start_mouse();                  // resets the driver; once at start-up
struct MousePress { int count = 0, x = 0, y = 0; };   // presses since the last query, last place
struct MouseMotion { int dx = 0, dy = 0; };             // mickeys since the last query

int mouse_reset(int& buttons);       // -1 when a driver is installed
void mouse_show();
void mouse_hide();
// Button state bits; `press`: the presses of `button` (0 left, 1 right,
// 2 centre) since the last query and the place of its last press.
int mouse_press_info(int button, MousePress& press);
void mouse_set_position(int x, int y);
void mouse_x_range(int minimum, int maximum);
void mouse_y_range(int minimum, int maximum);
MouseMotion mouse_motion();          // none without a mouse
int mouse_left_clicked();            // 1 when down; waits for the release
int mouse_right_clicked();
int mouse_center_clicked();
int mouse_chord();                   // chord code 1..7 once all buttons are up, 0 when none was down
int mouse_chord(MousePress& left);   // the same; `left`: the left button's last query (its last press place)
