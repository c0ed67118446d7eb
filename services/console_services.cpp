#include "services/console_services.h"

#include <cmath>
#include <cstring>
#include <string>

#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/mouse_services.h"
#include "services/multitasker.h"

namespace {
// The text mode's own cursor, as setting the mode shapes it: scan lines 6 to 7.
constexpr int CURSOR_START = 6, CURSOR_END = 7;
constexpr int CURSOR_OFF = 0x20;
}  // namespace

void cursor_show(bool visible) {
    pc::set_cursor_shape(visible ? CURSOR_START : CURSOR_OFF, CURSOR_END);
}

int center_column(int left, int right, int length) {
    double column = (left + right) / 2.0 - (length / 2.0 - 0.5) + 1.0;
    return static_cast<int>(std::trunc(column));
}

void center_text(int left, int right, const char* text, int row) {
    pc::gotoxy(center_column(left, right, static_cast<int>(std::strlen(text))), row);
    pc::cputs(text);
}

int wait_key() {
    if (mouse_state().present) {
        for (;;) {
            int chord = mouse_chord();
            if (chord != 0) return chord;
            if (pc::kbhit()) break;
            multitasker_pause();
            pc::idle();
        }
    }
    // getch itself waits, giving up the time slice, until a key is pending.
    return pc::getch();
}

int menu_key_of(int code) {
    switch (code) {
        case 1: return 9;    // left button: Tab
        case 2: return 13;   // right button: Return
        case 3: return 27;   // left and right: Esc
        default: return code;
    }
}

int read_menu_key() { return menu_key_of(wait_key()); }

bool key_ready() { return pc::kbhit(); }

void flush_keys() {
    while (key_ready()) pc::getch();
}

void beep(int count) {
    pc::trace("beep " + std::to_string(count));
    pc::delay_ms(1);
    multitasker_begin_critical();
    for (int i = 0; i < count; ++i) {
        pc::sound(1046);
        pc::delay_ms(25);
        pc::sound(1318);
        pc::delay_ms(25);
        pc::sound(1568);
        pc::delay_ms(25);
    }
    pc::nosound();
    multitasker_end_critical();
}
