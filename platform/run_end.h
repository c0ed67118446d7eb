// Inside the platform layer: how a run ends. Every part of the PC ends the
// run through here; it shuts down only what lies below it (the backend's
// film and window, the trace), so that no part reaches back up into the PC
// system to end the run.
#pragma once

namespace pc {

// The end of the run, thrown by pc::exit once the run is shut down; the
// program's entry point catches it and returns the status.
struct RunEnd {
    int status;
};
// Writes "exit S" to the trace, closes the backend and the trace, then ends
// the run by throwing RunEnd{S} (S is status & 0xFF, as the system sees it).
[[noreturn]] void exit(int status);

// What ends the run from inside the platform: the window closed (Alt+F4 or
// its close button, status 0), the input script used up (3), a trace or a
// dump that cannot be written (255, said on the error output first). The
// program's handler ends the run; without one, or when it returns, the run
// ends with `status`.
enum class HostStop { WindowClosed, ScriptExhausted, TraceFailed, DumpFailed };
using HostStopHandler = void (*)(HostStop stop, int status);
HostStopHandler set_host_stop_handler(HostStopHandler handler);   // returns the one before
[[noreturn]] void host_stop(HostStop stop, int status);

}  // namespace pc
