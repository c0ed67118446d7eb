#include "shell/zone_choice.h"

#include <cstdio>

#include "shell/environment.h"
#include "timecal/civil_zone.h"

namespace {
void set_zone_name(MenuSetup& s, const std::string& name) {
    std::snprintf(s.zone_name, sizeof s.zone_name, "%s", name.c_str());
}
}  // namespace

const char* request_zone(const char* name, std::optional<std::string>& requested) {
    static const char UNKNOWN[] = "unknown time zone";
    const std::string value = name ? name : "";
    if (!value.empty() && !known_zone_name(value)) return UNKNOWN;
    requested = value;
    return nullptr;
}

void choose_environment_zone(const Environment& environment, MenuSetup& s) {
    if (!environment.observer_zone.empty()) set_zone_name(s, environment.observer_zone);
}

void choose_requested_zone(const std::optional<std::string>& requested, MenuSetup& s) {
    if (requested) set_zone_name(s, *requested);
}

void report_unknown_saved_zone(MenuSetup& s) {
    // Without the rule's zone (no tzdata) the whole-hour zone has no daylight saving.
    const char* rule_zone = rule_zone_name(s.dst_rule);
    if (!s.zone_name[0] && rule_zone && !whole_hour_zone(s.time_zone, s.dst_rule).rule_zone_found) {
        std::fprintf(stderr, "telura: the time zone database has no %s (install tzdata); "
                             "local time has no daylight saving\n", rule_zone);
        std::fflush(stderr);
    }
    if (!s.zone_name[0] || known_zone_name(s.zone_name)) return;
    std::fprintf(stderr, "telura: the setup file's time zone '%s' is not in the time zone "
                         "database; the whole-hour zone is used\n", s.zone_name);
    std::fflush(stderr);
    s.zone_name[0] = '\0';
}
