// Inside the platform layer: the wall clock (frozen or the user's local
// time) and the monotonic clock that headless delays move ahead.
#pragma once
#include <string>

#include "platform/platform_settings.h"

namespace pc {

struct WallClock { int year, month, day, hour, minute, second; };
WallClock wall_clock();         // local civil time of the user (or TELURA_CLOCK)
// Universal time from the system, to the second; false (and `utc` untouched)
// while the clock is frozen, whose value is then the observer's local time.
bool universal_clock(WallClock& utc);
double monotonic_seconds();     // steady clock, well below 1 ms resolution

// "YYYY-MM-DD HH:MM:SS" with every field in range (TELURA_CLOCK, the
// script's `clock`).
bool parse_clock_text(const std::string& text, WallClock& clock);

// Takes the user's time zone and the frozen clock (or none) from the
// settings. False, with `why`, when the clock's text cannot be read.
bool init_clocks(const PlatformSettings& settings, std::string& why);
void freeze_wall_clock(const WallClock& clock);
void advance_monotonic(double seconds);      // headless delays
// The user's local time now, whatever the frozen clock says (names of files the
// host keeps, such as screenshots).
WallClock host_local_time();

}  // namespace pc
