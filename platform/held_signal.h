// A signal held back while a HeldSignal lives: a write that would raise it
// (SIGPIPE on a pipe with no reader, SIGXFSZ past the file size limit) fails
// with its errno instead (EPIPE, EFBIG), and the signal it raised is
// discarded at the end, errno kept.
#pragma once
#include <csignal>

namespace pc {

class HeldSignal {
public:
    explicit HeldSignal(int signal);
    ~HeldSignal();
    HeldSignal(const HeldSignal&) = delete;
    HeldSignal& operator=(const HeldSignal&) = delete;

private:
    int signal_;
    sigset_t held_, old_;
};

}  // namespace pc
