// Inside the platform layer: where trace lines go (TELURA_TRACE).
#pragma once
#include <string>

namespace pc {

// One line of the trace (TELURA_TRACE), flushed at once.
void trace(const std::string& line);

// Opens `path` for appending (empty: no trace). False, with `why`, when it
// cannot be written.
bool open_trace(const std::string& path, std::string& why);
void close_trace();
// Called when a line cannot be written, once the trace is closed and the
// error output has said why; it is expected to end the run (the PC system
// sets it when it starts). Without one the run goes on untraced.
void set_trace_failure_handler(void (*handler)());

}  // namespace pc
