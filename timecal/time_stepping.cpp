#include "timecal/time_stepping.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/handler_slot.h"
#include "timecal/calendar.h"

const char* const UPDATE_UNIT_NAMES[9] = {"Real Time", "Second", "Minute", "Hour", "Day",
                                          "Month", "Year", "Sidereal Day", "Lunar Day"};

namespace {
services::HandlerSlot<IllegalModeHandler> illegal_mode_handler;
}

IllegalModeHandler set_illegal_mode_handler(IllegalModeHandler handler) { return illegal_mode_handler.set(handler); }

static int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Moves the quotient of value by unit into carry, leaving value in 0..unit-1.
static void carry_into(int& value, int& carry, int unit) {
    int q = floor_div(value, unit);
    value -= q * unit;
    carry += q;
}

void step_time(CivilTime& time, int mode, int rate) {
    int mo = time.month, d = time.day, y = time.year, h = time.hour, mi = time.minute,
        s = time.second;
    switch (mode) {
        case 1: s += rate; break;
        case 2: mi += rate; break;
        case 3: h += rate; break;
        case 4: d += rate; break;
        case 5: mo += rate; break;
        case 6: y += rate; break;
        case 7: d += rate; mi -= 3 * rate; s -= 56 * rate; break;     // 23 h 56 min 4 s
        case 8: d += rate; mi += 50 * rate; s += 30 * rate; break;    // 24 h 50 min 30 s
        default:
            if (IllegalModeHandler handler = illegal_mode_handler.get()) handler(mode);
            return;
    }
    carry_into(s, mi, 60);
    carry_into(mi, h, 60);
    carry_into(h, d, 24);
    mo -= 1;
    carry_into(mo, y, 12);
    mo += 1;
    while (d > month_length(mo, y)) {
        d -= month_length(mo, y);
        if (++mo > 12) {
            mo = 1;
            ++y;
        }
    }
    while (d < 1) {
        if (--mo < 1) {
            mo = 12;
            --y;
        }
        d += month_length(mo, y);
    }
    time = {static_cast<int16_t>(mo), static_cast<int16_t>(d), static_cast<int16_t>(y),
            static_cast<int16_t>(h), static_cast<int16_t>(mi), static_cast<int16_t>(s)};
}

bool step_time_or_hold(CivilTime& time, int mode, int rate, bool& held) {
    CivilTime next = time;
    step_time(next, mode, rate);
    const int full = full_year(next.year);
    if (full < FIRST_ACCEPTED_YEAR || full > LAST_ACCEPTED_YEAR) {
        const bool first = !held;
        held = true;
        return first;
    }
    time = next;
    return false;
}

static void status_text(char* buffer, size_t size, int mode, int rate, bool prefix_always) {
    if (mode < 1 || mode > 8) {
        // Mode 0, and any mode the settings check would refuse, shows the clock.
        std::snprintf(buffer, size, "%sReal Time", prefix_always ? "Updating: " : "");
        return;
    }
    std::snprintf(buffer, size, "Updating: %d %s%s", rate, UPDATE_UNIT_NAMES[mode],
                  std::abs(rate) != 1 ? "s" : "");
}

char* update_status_text(int mode, int rate, char* buffer, size_t size) {
    status_text(buffer, size, mode, rate, false);
    return buffer;
}

char* format_update_status(int mode, int rate, char* buffer, size_t size) {
    status_text(buffer, size, mode, rate, true);
    return buffer;
}

char* format_date_line(int month, int day, int year, double hours, bool dst, char* buffer,
                       size_t size) {
    const bool sidereal = hours < 0;
    hours = std::fabs(hours);
    int h = static_cast<int>(hours);
    int min = static_cast<int>((hours - h) * 60);
    int s = static_cast<int>(((hours - h) * 60 - min) * 60 + 0.5);
    if (year < 1000) year += 1900;
    if (s == 60) {
        s = 0;
        if (++min == 60) {
            min = 0;
            if (++h == 24) {
                // Rounded up to the next midnight: show the next day's date.
                h = 0;
                int16_t hh = 24, dd = static_cast<int16_t>(day), mm = static_cast<int16_t>(month),
                        yy = static_cast<int16_t>(year);
                carry_civil_time(hh, dd, mm, yy);
                day = dd;
                month = mm;
                year = yy;
            }
        }
    }
    const char* suffix = sidereal ? " Sidereal" : dst ? " DST" : "    ";
    std::snprintf(buffer, size, "%2d/%02d/%04d  %2d:%02d:%02d%s", month, day, year, h, min, s,
                  suffix);
    return buffer;
}
