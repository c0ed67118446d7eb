// Inside the platform layer: the pace of a running display in the window.
// A frame ends at most `rate` times a second: the end of a frame sleeps on
// the host's event wait until the next frame is due, and input that arrives
// meanwhile ends the sleep at once, so that a key acts without delay.
#pragma once
#include <string>

namespace pc {

// What the pacer needs of the window: its clock and its event wait.
class PacingHost {
public:
    virtual ~PacingHost() = default;
    virtual double now() = 0;                    // seconds, monotonic
    // Sleeps up to `seconds` taking in events; true when a key or button
    // came in (it has been delivered).
    virtual bool wait_for_input(double seconds) = 0;
};

class FramePacer {
public:
    void set_rate(int frames_per_second);        // 0: as fast as possible
    int rate() const { return rate_; }
    // The display ended a frame: returns when the next one may begin.
    void frame_end(PacingHost& host);

private:
    int rate_ = 0;
    double period_ = 0.0;
    double due_ = -1.0;                          // when the next frame may end
};

}  // namespace pc
