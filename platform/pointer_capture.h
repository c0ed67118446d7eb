// Inside the platform layer: when the window captures the host pointer.
// While the program shows a graphics screen and keeps reading the mouse's
// motion counters (pick mode), the host pointer is captured in relative mode
// and hidden, so that the program's own arrow is the only pointer. The user
// releases it with the release key or by leaving the window; a click in the
// window captures it again; it is let go as soon as the program stops
// reading motion.
#pragma once
#include <cstdint>

namespace pc {

class PointerCapture {
public:
    // The program's state at `now`: a graphics screen shown or not, and how
    // many times it has read the motion counters so far.
    void observe(double now, bool graphics, uint64_t motion_reads);
    // The program reads motion on a graphics screen.
    bool wanted() const { return wanted_; }
    bool captured() const { return wanted_ && !released_ && focused_; }
    // The release key: releases a captured pointer, or captures a released
    // one while the program reads motion.
    void toggle();
    void focus(bool has_focus);
    // A button press in the window: true when it captures the pointer (the
    // press is then the user's, not the program's).
    bool press();

private:
    bool wanted_ = false, released_ = false, focused_ = true;
    uint64_t reads_ = 0;
    double last_read_ = -1e9;
    int run_reads_ = 0;                 // reads close together, up to the last
};

}  // namespace pc
