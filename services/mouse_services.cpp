#include "services/mouse_services.h"

#include "platform/mouse_driver.h"
#include "platform/pc_system.h"

namespace {
bool present() { return mouse_state().present; }
}  // namespace

MouseState mouse_state() {
    int buttons = 0;
    if (pc::mouse_status(buttons) != -1) return {};
    return {true, buttons};
}

void start_mouse() {
    int buttons = 0;
    if (pc::mouse_reset(buttons) == -1) pc::mouse_reset(buttons);
}

int mouse_reset(int& buttons) { return pc::mouse_reset(buttons); }

void mouse_show() {
    if (present()) pc::mouse_show();
}

void mouse_hide() {
    if (present()) pc::mouse_hide();
}

int mouse_press_info(int button, MousePress& press) {
    if (!present() || button < 0 || button > 2) return 0;
    return pc::mouse_press_info(button, press.count, press.x, press.y);
}

void mouse_set_position(int x, int y) {
    if (present()) pc::mouse_set_position(x, y);
}

void mouse_x_range(int minimum, int maximum) {
    if (present()) pc::mouse_x_range(minimum, maximum);
}

void mouse_y_range(int minimum, int maximum) {
    if (present()) pc::mouse_y_range(minimum, maximum);
}

MouseMotion mouse_motion() {
    MouseMotion motion;
    if (present()) pc::mouse_motion(motion.dx, motion.dy);
    return motion;
}

namespace {
// 1 when the button was down, after waiting until it is released.
int button_clicked(int button) {
    const int bit = 1 << button;
    MousePress press;
    if (!(mouse_press_info(button, press) & bit)) return 0;
    while (mouse_press_info(button, press) & bit) pc::idle();
    return 1;
}

bool any_button_down(MousePress (&presses)[3]) {
    return (mouse_press_info(0, presses[0]) & 1) || (mouse_press_info(1, presses[1]) & 2) ||
           (mouse_press_info(2, presses[2]) & 4);
}
}  // namespace

int mouse_left_clicked() { return button_clicked(0); }
int mouse_right_clicked() { return button_clicked(1); }
int mouse_center_clicked() { return button_clicked(2); }

int mouse_chord(MousePress& left) {
    if (!present()) return 0;
    MousePress presses[3];
    int flags = 0;
    for (;;) {
        if (mouse_press_info(0, presses[0]) & 1) flags |= 1;
        if (mouse_press_info(1, presses[1]) & 2) flags |= 2;
        flags |= mouse_press_info(2, presses[2]) & 4;
        if (!any_button_down(presses)) break;
        pc::idle();   // buttons still held: wait for the release without spinning
    }
    left = presses[0];
    return flags;
}

int mouse_chord() {
    MousePress left;
    return mouse_chord(left);
}
