#include "shell/zone_choice.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "timecal/civil_zone.h"

namespace {
bool zone_requested = false, zone_in_environment = false;
std::string requested_zone, environment_zone;

bool choose_zone(const std::string& name, MenuSetup& s) {
    if (!name.empty()) {
        CivilZone zone;
        if (name.size() >= sizeof s.zone_name || !load_named_zone(name, zone)) {
            std::fprintf(stderr, "telura: unknown time zone '%s' (give a zone of the time zone "
                                 "database, such as Europe/Berlin)\n", name.c_str());
            std::fflush(stderr);
            return false;
        }
    }
    std::snprintf(s.zone_name, sizeof s.zone_name, "%s", name.c_str());
    return true;
}
}  // namespace

void request_zone(const char* name) {
    zone_requested = true;
    requested_zone = name ? name : "";
}

void read_environment_zone(char* const* envp) {
    static const char NAME[] = "TELURA_TZ=";
    for (char* const* entry = envp; entry && *entry; ++entry)
        if (std::strncmp(*entry, NAME, sizeof NAME - 1) == 0 && (*entry)[sizeof NAME - 1] != '\0') {
            zone_in_environment = true;
            environment_zone = *entry + (sizeof NAME - 1);
        }
}

bool choose_environment_zone(MenuSetup& s) { return !zone_in_environment || choose_zone(environment_zone, s); }

bool choose_requested_zone(MenuSetup& s) { return !zone_requested || choose_zone(requested_zone, s); }

void report_unknown_saved_zone(MenuSetup& s) {
    CivilZone zone;
    if (!s.zone_name[0] || load_named_zone(s.zone_name, zone)) return;
    std::fprintf(stderr, "telura: the setup file's time zone '%s' is not in the time zone "
                         "database; the whole-hour zone is used\n", s.zone_name);
    std::fflush(stderr);
    s.zone_name[0] = '\0';
}
