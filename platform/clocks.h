// Inside the platform layer: the wall clock (frozen or the user's local
// time) and the monotonic clock that headless delays move ahead.
#pragma once
#include <string>

#include "platform/pc_system.h"
#include "platform/platform_settings.h"

namespace pc {

// Takes the user's time zone and the frozen clock (or none) from the
// settings. False, with `why`, when the clock's text cannot be read.
bool init_clocks(const PlatformSettings& settings, std::string& why);
void freeze_wall_clock(const WallClock& clock);
void advance_monotonic(double seconds);      // headless delays
// The user's local time now, whatever the frozen clock says (names of files the
// host keeps, such as screenshots).
WallClock host_local_time();

}  // namespace pc
