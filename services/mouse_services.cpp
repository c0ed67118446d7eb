#include "services/mouse_services.h"

#include "platform/mouse_driver.h"
#include "platform/pc_system.h"

int mouse_present = 0;
int mouse_buttons = 0;
MousePress mouse_press_table[3] = {};
int mouse_dx = 0, mouse_dy = 0;

int mouse_reset(int& buttons) { return pc::mouse_reset(buttons); }

void mouse_show() {
    if (mouse_present) pc::mouse_show();
}

void mouse_hide() {
    if (mouse_present) pc::mouse_hide();
}

int mouse_press_info(int button) {
    if (!mouse_present || button < 0 || button > 2) return 0;
    MousePress& entry = mouse_press_table[button];
    return pc::mouse_press_info(button, entry.count, entry.x, entry.y);
}

void mouse_set_position(int x, int y) {
    if (mouse_present) pc::mouse_set_position(x, y);
}

void mouse_x_range(int minimum, int maximum) {
    if (mouse_present) pc::mouse_x_range(minimum, maximum);
}

void mouse_y_range(int minimum, int maximum) {
    if (mouse_present) pc::mouse_y_range(minimum, maximum);
}

void mouse_motion() {
    if (!mouse_present) {
        mouse_dx = mouse_dy = 0;
        return;
    }
    pc::mouse_motion(mouse_dx, mouse_dy);
}

namespace {
// 1 when the button was down, after waiting until it is released.
int button_clicked(int button) {
    const int bit = 1 << button;
    if (!(mouse_press_info(button) & bit)) return 0;
    while (mouse_press_info(button) & bit) pc::idle();
    return 1;
}

bool any_button_down() {
    return (mouse_press_info(0) & 1) || (mouse_press_info(1) & 2) || (mouse_press_info(2) & 4);
}
}  // namespace

int mouse_left_clicked() { return button_clicked(0); }
int mouse_right_clicked() { return button_clicked(1); }
int mouse_center_clicked() { return button_clicked(2); }

int mouse_chord() {
    if (!mouse_present) return 0;
    int flags = 0;
    for (;;) {
        if (mouse_press_info(0) & 1) flags |= 1;
        if (mouse_press_info(1) & 2) flags |= 2;
        flags |= mouse_press_info(2) & 4;
        if (!any_button_down()) break;
        pc::idle();   // buttons still held: wait for the release without spinning
    }
    return flags;
}
