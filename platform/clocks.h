// Inside the platform layer: the wall clock (frozen or the user's local
// time) and the monotonic clock that headless delays move ahead.
#pragma once
#include <string>

#include "platform/pc_system.h"

namespace pc {

// Remembers the user's time zone (call before anything changes TZ) and reads
// TELURA_CLOCK. False, with `why`, when TELURA_CLOCK cannot be read.
bool init_clocks(std::string& why);
// "YYYY-MM-DD HH:MM:SS" with every field in range.
bool parse_clock_text(const std::string& text, WallClock& clock);
void freeze_wall_clock(const WallClock& clock);
void advance_monotonic(double seconds);      // headless delays
// The user's local time now, whatever TELURA_CLOCK says (names of files the
// host keeps, such as screenshots).
WallClock host_local_time();

}  // namespace pc
