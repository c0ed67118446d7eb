// The mouse driver: button press information with press counts and last
// press positions, ranges, motion counters, the pointer's show level.
//
// A press that the window reports, or that the script makes, always reads as
// down at least once: a button released before any query of it saw it down
// stays down until that query, so a quick click or chord is not lost between
// two polls. A scripted press ends when a button already queried
// during it is queried again, so that a chord loop and each clicked test see
// it exactly once.
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/screen.h"

namespace pc {

namespace {

struct MouseState {
    bool installed = true;
    int x = 320, y = 100;
    int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
    int show_level = -1;                 // shown when 0
    int live_down = 0;                   // buttons held in the window
    int unseen_down = 0;                 // pressed, not yet read as down
    int deferred_up = 0;                 // released before being read as down
    int counts[3] = {0, 0, 0};
    int press_x[3] = {0, 0, 0}, press_y[3] = {0, 0, 0};
    int motion_x = 0, motion_y = 0;
    // A scripted press.
    bool press_active = false;
    int press_mask = 0;
    int press_queried = 0;               // buttons queried during the press
    int waits_unseen = 0;
    int saved_x[3] = {0, 0, 0}, saved_y[3] = {0, 0, 0};
    // After a scripted press ended: the buttons that have read it as up. Each
    // reads the release once before the script may bring the next press, so
    // that one chord loop never runs into the next press.
    int release_seen = -1;
};

MouseState m;
uint64_t motion_reads = 0;               // the program's reads of the motion counters, ever

void clamp_pointer() {
    m.x = std::clamp(m.x, m.min_x, m.max_x);
    m.y = std::clamp(m.y, m.min_y, m.max_y);
}

void pointer_changed() { mark_screen_changed(); }

// The button state for a query of the buttons in `queried`.
int read_state(int queried) {
    int state = m.live_down;
    // A quick press of a queried button has now been read as down.
    int read = queried & m.unseen_down;
    m.unseen_down &= ~read;
    m.live_down &= ~(read & m.deferred_up);
    m.deferred_up &= ~read;
    if (m.press_active) {
        if (!queried) {
            state |= m.press_mask;       // a look at the state only
        } else if (m.press_queried & queried) {
            m.press_active = false;      // asked again: the buttons are up
            m.release_seen = queried;
        } else {
            m.press_queried |= queried;
            state |= m.press_mask;
        }
    }
    return state;
}

void end_press(bool drop) {
    if (!m.press_active) return;
    if (drop) {
        for (int b = 0; b < 3; ++b)
            if (m.press_mask & (1 << b)) {
                if (m.counts[b] > 0) --m.counts[b];
                m.press_x[b] = m.saved_x[b];
                m.press_y[b] = m.saved_y[b];
            }
    }
    m.press_active = false;
}

}  // namespace

void set_mouse_installed(bool installed) { m.installed = installed; }
bool mouse_installed() { return m.installed; }

void reset_mouse_model() {
    bool installed = m.installed;
    m = MouseState{};
    m.installed = installed;
    mouse_mode_changed();
}

void mouse_extent(int& width, int& height) {
    const EmulatedScreen& s = screen();
    if (s.graphics && s.width > 0 && s.height > 0) {
        width = s.width;
        height = s.height;
    } else {
        width = 640;
        height = 200;
    }
}

void mouse_mode_changed() {
    int w, h;
    mouse_extent(w, h);
    m.min_x = 0;
    m.max_x = w - 1;
    m.min_y = 0;
    m.max_y = h - 1;
    m.x = w / 2;
    m.y = h / 2;
    pointer_changed();
}

void mouse_button_event(int button, bool down) {
    if (!m.installed || button < 0 || button > 2) return;
    int bit = 1 << button;
    if (down) {
        m.live_down |= bit;
        m.unseen_down |= bit;
        m.deferred_up &= ~bit;
        ++m.counts[button];
        m.press_x[button] = m.x;
        m.press_y[button] = m.y;
    } else if (m.unseen_down & bit) {
        m.deferred_up |= bit;
    } else {
        m.live_down &= ~bit;
    }
}

void mouse_moved(int x, int y, int dx, int dy) {
    m.motion_x += dx;
    m.motion_y += dy;
    m.x = x;
    m.y = y;
    clamp_pointer();
    pointer_changed();
}

void mouse_place(int x, int y) {
    m.x = x;
    m.y = y;
    clamp_pointer();
    pointer_changed();
}

void mouse_move_by(int dx, int dy) {
    m.motion_x += dx;
    m.motion_y += dy;
    m.x += dx;
    m.y += dy;
    clamp_pointer();
    pointer_changed();
}

void mouse_script_press(int mask) {
    m.press_active = true;
    m.release_seen = -1;
    m.press_mask = mask & 7;
    m.press_queried = 0;
    m.waits_unseen = 0;
    for (int b = 0; b < 3; ++b)
        if (m.press_mask & (1 << b)) {
            m.saved_x[b] = m.press_x[b];
            m.saved_y[b] = m.press_y[b];
            ++m.counts[b];
            m.press_x[b] = m.x;
            m.press_y[b] = m.y;
        }
}

bool mouse_script_press_pending() { return m.press_active; }

void mouse_program_waits(bool blocking_read) {
    if (!m.press_active) return;
    bool seen = m.press_queried != 0;
    if (blocking_read) end_press(!seen);
    else if (!seen && ++m.waits_unseen >= 2) end_press(true);
}

uint64_t mouse_motion_reads() { return motion_reads; }

bool mouse_pointer_shown() { return m.installed && m.show_level >= 0; }

void mouse_pointer_position(int& x, int& y) {
    x = m.x;
    y = m.y;
}

// The driver's functions.

int mouse_reset(int& buttons) {
    if (!m.installed) {
        buttons = 0;
        return 0;
    }
    reset_mouse_model();
    return mouse_status(buttons);
}

int mouse_status(int& buttons) {
    buttons = m.installed ? 3 : 0;
    return m.installed ? -1 : 0;
}

void mouse_show() {
    if (!m.installed) return;
    if (m.show_level < 0) ++m.show_level;
    pointer_changed();
}

void mouse_hide() {
    if (!m.installed) return;
    --m.show_level;
    pointer_changed();
}

int mouse_press_info(int button, int& count, int& x, int& y) {
    count = x = y = 0;
    if (!m.installed) return 0;
    int bit = button >= 0 && button <= 2 ? 1 << button : 0;
    if (m.release_seen >= 0 && bit && !(m.release_seen & bit)) {
        m.release_seen |= bit;
    } else {
        m.release_seen = -1;
        ask_input(Ask::Test);
    }
    if (!bit) return 0;
    int state = read_state(bit);
    count = m.counts[button];
    x = m.press_x[button];
    y = m.press_y[button];
    m.counts[button] = 0;
    return state;
}

int mouse_position(int& x, int& y) {
    x = y = 0;
    if (!m.installed) return 0;
    ask_input(Ask::Test);
    x = m.x;
    y = m.y;
    return read_state(0);
}

void mouse_set_position(int x, int y) {
    if (m.installed) mouse_place(x, y);
}

void mouse_x_range(int minimum, int maximum) {
    if (!m.installed) return;
    m.min_x = std::min(minimum, maximum);
    m.max_x = std::max(minimum, maximum);
    clamp_pointer();
    pointer_changed();
}

void mouse_y_range(int minimum, int maximum) {
    if (!m.installed) return;
    m.min_y = std::min(minimum, maximum);
    m.max_y = std::max(minimum, maximum);
    clamp_pointer();
    pointer_changed();
}

void mouse_motion(int& dx, int& dy) {
    dx = dy = 0;
    if (!m.installed) return;
    ++motion_reads;
    ask_input(Ask::Test);
    dx = m.motion_x;
    dy = m.motion_y;
    m.motion_x = m.motion_y = 0;
}

}  // namespace pc
