// Inside the platform layer: where trace lines go (TELURA_TRACE).
#pragma once
#include <string>

namespace pc {

// Opens `path` for appending (empty: no trace). False, with `why`, when it
// cannot be written.
bool open_trace(const std::string& path, std::string& why);
void close_trace();

}  // namespace pc
