// Update modes (0 Real Time, 1 Second .. 6 Year, 7 Sidereal Day, 8 Lunar Day),
// one step of the shown moment, the texts of the update status and the date line.
#pragma once
#include <cstddef>
#include <cstdint>

#include "services/civil_time.h"

extern const char* const UPDATE_UNIT_NAMES[9];
constexpr size_t DATE_LINE_SIZE = 48;                    // room for any date line

// Adds rate units of the mode and carries every field into range.
void step_time(CivilTime& time, int mode, int rate);
// A mode outside 1..8 reaching step_time is a fault of the caller: the moment
// stays as it is and the mode goes to this handler, which the program
// installs to show it; with none installed nothing is shown.
using IllegalModeHandler = void (*)(int mode);
IllegalModeHandler set_illegal_mode_handler(IllegalModeHandler handler);   // the one before
// A display's step: as step_time, but a step that would take the moment out
// of the accepted years (1901..2100) is not taken and sets `held`, so the
// display stays at its last moment inside them. True only for the first
// step refused while `held` was false: the display beeps once.
bool step_time_or_hold(CivilTime& time, int mode, int rate, bool& held);
// The text tables' status: "Updating: " and the mode, or "Real Time", into
// a buffer of `size` bytes (UPDATE_STATUS_TEXT_SIZE is enough); returns it.
constexpr size_t UPDATE_STATUS_TEXT_SIZE = 48;
char* update_status_text(int mode, int rate, char* buffer, size_t size = UPDATE_STATUS_TEXT_SIZE);
// The update status line: "Updating: " and the mode, or "Real Time" alone.
char* format_update_status(int mode, int rate, char* buffer, size_t size = DATE_LINE_SIZE);
// hours >= 0: local clock time, marked " DST" when dst; a negative -s: the
// sidereal time s.
char* format_date_line(int month, int day, int year, double hours, bool dst, char* buffer,
                       size_t size = DATE_LINE_SIZE);
