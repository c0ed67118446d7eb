#include "platform/pointer_capture.h"

namespace pc {

namespace {

// Reads of the motion counters this close together are one stretch of
// reading; a stretch counts from its third read, so that a single read to
// drop old motion does not capture the pointer.
const double READ_GAP = 0.3;
const int READS_TO_CAPTURE = 3;

}  // namespace

void PointerCapture::observe(double now, bool graphics, uint64_t motion_reads) {
    if (motion_reads != reads_) {
        int fresh = static_cast<int>(motion_reads - reads_ > 1000 ? 1000 : motion_reads - reads_);
        run_reads_ = now - last_read_ > READ_GAP ? fresh : run_reads_ + fresh;
        reads_ = motion_reads;
        last_read_ = now;
    }
    bool wanted = graphics && now - last_read_ <= READ_GAP && run_reads_ >= READS_TO_CAPTURE;
    if (!wanted) released_ = false;      // the next stretch of reading captures afresh
    wanted_ = wanted;
}

void PointerCapture::toggle() {
    if (wanted_) released_ = !released_;
}

void PointerCapture::focus(bool has_focus) {
    if (!has_focus && focused_) released_ = true;
    focused_ = has_focus;
}

bool PointerCapture::press() {
    if (!wanted_ || !released_ || !focused_) return false;
    released_ = false;
    return true;
}

}  // namespace pc
