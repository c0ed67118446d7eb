#include "platform/frame_pacer.h"

#include <cstdlib>

namespace pc {

void FramePacer::set_rate(int frames_per_second) {
    rate_ = frames_per_second > 0 ? frames_per_second : 0;
    period_ = rate_ > 0 ? 1.0 / rate_ : 0.0;
    due_ = -1.0;
}

void FramePacer::frame_end(PacingHost& host) {
    if (rate_ <= 0) return;
    double now = host.now();
    // The first frame, or one that came a whole period late, starts the
    // count afresh instead of hurrying to catch up.
    if (due_ < 0 || now > due_ + period_) due_ = now;
    while (now < due_) {
        if (host.wait_for_input(due_ - now)) {
            now = host.now();
            break;
        }
        now = host.now();
    }
    // The next frame is due a period after this one was; a frame released
    // early by input leaves the rhythm as it was.
    due_ += period_;
}

}  // namespace pc
