#include "platform/held_signal.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>

namespace pc {

HeldSignal::HeldSignal(int signal) : signal_(signal) {
    sigemptyset(&held_);
    sigaddset(&held_, signal);
    pthread_sigmask(SIG_BLOCK, &held_, &old_);
}

HeldSignal::~HeldSignal() {
    const int error = errno;
    sigset_t pending;
    sigpending(&pending);
    if (sigismember(&pending, signal_) && !sigismember(&old_, signal_)) {
        const timespec now{0, 0};
        sigtimedwait(&held_, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    errno = error;
}

}  // namespace pc
