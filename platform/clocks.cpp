// The computer clock. The wall clock is the user's local civil time: the
// program sets TZ for its own purposes, so the zone the user had when the
// run began (the settings' `zone`) is used for every reading.
#include "platform/clocks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace pc {

namespace {

bool frozen = false;
WallClock frozen_clock{};

std::optional<std::string> user_zone;

// Offset of local time from UTC, recomputed once a minute (zone changes fall
// on whole minutes).
long long cached_minute = -1;
long cached_offset = 0;

const auto monotonic_origin = std::chrono::steady_clock::now();
double monotonic_extra = 0.0;

// Local offset at `now` in the user's zone, with the program's TZ put back.
long user_offset(time_t now) {
    const char* current = std::getenv("TZ");   // the program's own, put back below
    bool current_set = current != nullptr;
    std::string current_value = current ? current : "";
    if (user_zone) setenv("TZ", user_zone->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    struct tm local{};
    localtime_r(&now, &local);
    long offset = local.tm_gmtoff;
    if (current_set) setenv("TZ", current_value.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    return offset;
}

bool days_fit(int year, int month, int day) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int n = days[month - 1];
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) n = 29;
    return day >= 1 && day <= n;
}

}  // namespace

bool parse_clock_text(const std::string& text, WallClock& c) {
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour,
                    &c.minute, &c.second, &used) != 6)
        return false;
    if (static_cast<size_t>(used) != text.size() || text.size() != 19) return false;
    if (c.year < 1 || c.month < 1 || c.month > 12 || !days_fit(c.year, c.month, c.day)) return false;
    return c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
           c.second <= 59;
}

bool init_clocks(const PlatformSettings& settings, std::string& why) {
    user_zone = settings.zone;
    cached_minute = -1;
    frozen = false;
    if (!settings.clock.empty()) {
        WallClock c{};
        if (!parse_clock_text(settings.clock, c)) {
            why = "TELURA_CLOCK must be YYYY-MM-DD HH:MM:SS, not \"" + settings.clock + "\"";
            return false;
        }
        freeze_wall_clock(c);
    }
    return true;
}

void freeze_wall_clock(const WallClock& clock) {
    frozen = true;
    frozen_clock = clock;
}

WallClock wall_clock() {
    if (frozen) return frozen_clock;
    return host_local_time();
}

WallClock host_local_time() {
    time_t now = std::time(nullptr);
    long long minute = static_cast<long long>(now) / 60;
    if (minute != cached_minute) {
        cached_offset = user_offset(now);
        cached_minute = minute;
    }
    time_t local_seconds = now + cached_offset;
    struct tm t{};
    gmtime_r(&local_seconds, &t);
    return WallClock{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

bool universal_clock(WallClock& utc) {
    if (frozen) return false;
    const time_t now = std::time(nullptr);
    struct tm t{};
    gmtime_r(&now, &t);
    utc = WallClock{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
    return true;
}

double monotonic_seconds() {
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - monotonic_origin;
    return d.count() + monotonic_extra;
}

void advance_monotonic(double seconds) {
    if (seconds > 0) monotonic_extra += seconds;
}

}  // namespace pc
