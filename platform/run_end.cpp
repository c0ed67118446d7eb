// The end of the run: the program's handler of host stops, the shutdown of
// the backend and the trace, and the RunEnd that carries the status out.
#include "platform/run_end.h"

#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "platform/trace.h"

namespace pc {

namespace {
HostStopHandler host_stop_handler = nullptr;
}  // namespace

void exit(int status) {
    const int code = status & 0xFF;
    backend().end_recording();
    trace("exit " + std::to_string(code));
    backend().close();
    close_trace();
    std::fflush(nullptr);
    throw RunEnd{code};
}

HostStopHandler set_host_stop_handler(HostStopHandler handler) {
    HostStopHandler before = host_stop_handler;
    host_stop_handler = handler;
    return before;
}

void host_stop(HostStop stop, int status) {
    if (host_stop_handler) host_stop_handler(stop, status);
    pc::exit(status);
}

}  // namespace pc
