// The trace: one event a line, appended and written through at once so that
// nothing is lost when the process ends.
#include "platform/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>


namespace pc {

namespace {
int trace_fd = -1;
std::string trace_path;
void (*failure_handler)() = nullptr;

// A trace that cannot be written is said on the error output, and the
// handler is told.
void trace_failed(int error) {
    close_trace();
    std::fprintf(stderr, "telura: cannot write the trace file %s: %s\n", trace_path.c_str(),
                 std::strerror(error));
    if (failure_handler) failure_handler();
}
}  // namespace

bool open_trace(const std::string& path, std::string& why) {
    close_trace();
    if (path.empty()) return true;
    trace_path = path;
    // Opened without waiting: a FIFO that nobody reads is refused at once
    // instead of holding the start for ever. Writes then wait as usual.
    trace_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (trace_fd < 0) {
        why = "cannot write the trace file " + path + ": " +
              (errno == ENXIO ? "a FIFO that nobody reads" : std::strerror(errno));
        return false;
    }
    const int flags = fcntl(trace_fd, F_GETFL);
    if (flags != -1) fcntl(trace_fd, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

void set_trace_failure_handler(void (*handler)()) { failure_handler = handler; }

void close_trace() {
    if (trace_fd >= 0) ::close(trace_fd);
    trace_fd = -1;
}

void trace(const std::string& line) {
    if (trace_fd < 0) return;
    std::string text = line + "\n";
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(trace_fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            trace_failed(n < 0 ? errno : ENOSPC);
            return;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace pc
