#include "timecal/civil_zone.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "timecal/calendar.h"

namespace {

// The zone each rule follows and its standard offset; a rule whose switch is
// at one universal moment moves it unchanged to every zone, the others at the
// same hour of the observer's local standard time.
struct RuleZone {
    const char* name;
    int standard_seconds;   // east of Greenwich
    bool universal_switch;
};
constexpr RuleZone RULE_ZONES[3] = {
    {"America/New_York", -5 * 3600, false},
    {"Europe/Berlin", 1 * 3600, true},
    {"Australia/Sydney", 10 * 3600, false},
};

const RuleZone* rule_of(DstRule rule) {
    return rule >= DST_US && rule <= DST_AUSTRALIAN ? &RULE_ZONES[rule] : nullptr;
}

using Instant = cctz::time_point<cctz::seconds>;

cctz::civil_second civil_of(const CivilTime& t) {
    return cctz::civil_second(full_year(t.year), t.month, t.day, t.hour, t.minute, t.second);
}

CivilTime time_of(const cctz::civil_second& c) {
    return {static_cast<int16_t>(c.month()), static_cast<int16_t>(c.day()),
            static_cast<int16_t>(c.year()),  static_cast<int16_t>(c.hour()),
            static_cast<int16_t>(c.minute()), static_cast<int16_t>(c.second())};
}

Instant instant_of(const CivilTime& gmt) { return cctz::convert(civil_of(gmt), cctz::utc_time_zone()); }

int standard_seconds_of(const CivilZone& zone) { return -zone.hours_west * 3600; }

}  // namespace

const char* rule_zone_name(DstRule rule) {
    const RuleZone* r = rule_of(rule);
    return r ? r->name : nullptr;
}

CivilZone whole_hour_zone(int hours_west, DstRule rule) {
    CivilZone zone;
    zone.hours_west = hours_west;
    zone.rule = rule;
    if (const RuleZone* r = rule_of(rule)) zone.rule_zone_found = cctz::load_time_zone(r->name, &zone.rule_zone);
    return zone;
}

bool load_named_zone(const std::string& name, CivilZone& zone) {
    // A name of the database, never a path to some other file.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-' && c != '+')
            return false;
    cctz::time_zone found;
    if (!cctz::load_time_zone(name, &found)) return false;
    zone.name = name;
    zone.named = found;
    return true;
}

CivilZone civil_zone_of(int hours_west, DstRule rule, const std::string& name, bool* known) {
    CivilZone zone = whole_hour_zone(hours_west, rule);
    const bool found = !name.empty() && load_named_zone(name, zone);
    if (known) *known = found;
    return zone;
}

CivilOffset civil_offset_at(const CivilZone& zone, const CivilTime& gmt) {
    const Instant t = instant_of(gmt);
    if (!zone.name.empty()) {
        const cctz::time_zone::absolute_lookup a = zone.named.lookup(t);
        return {a.offset, a.is_dst};
    }
    const int standard = standard_seconds_of(zone);
    const RuleZone* r = rule_of(zone.rule);
    if (!r || !zone.rule_zone_found) return {standard, false};
    // The rule's zone at the same universal moment, or at the same hour of
    // its own standard time.
    const Instant there = r->universal_switch ? t : t + cctz::seconds(standard - r->standard_seconds);
    const cctz::time_zone::absolute_lookup a = zone.rule_zone.lookup(there);
    if (!a.is_dst) return {standard, false};
    return {standard + a.offset - r->standard_seconds, true};
}

CivilTime gmt_of_local(const CivilZone& zone, const CivilTime& local) {
    const cctz::civil_second wall = civil_of(local);
    Instant t;
    if (!zone.name.empty()) {
        // pre: the offset in force before a switch.
        t = zone.named.lookup(wall).pre;
    } else {
        const int standard = standard_seconds_of(zone);
        const RuleZone* r = rule_of(zone.rule);
        if (!r || !zone.rule_zone_found) {
            t = cctz::convert(wall, cctz::utc_time_zone()) - cctz::seconds(standard);
        } else if (r->universal_switch) {
            // Local time there is the observer's moved by the two standard offsets.
            t = zone.rule_zone.lookup(wall + (r->standard_seconds - standard)).pre;
        } else {
            // Local time there is the observer's own: the switch at the same hour.
            t = zone.rule_zone.lookup(wall).pre - cctz::seconds(standard - r->standard_seconds);
        }
    }
    return time_of(cctz::convert(t, cctz::utc_time_zone()));
}

CivilTime local_of_gmt(const CivilZone& zone, const CivilTime& gmt) {
    return time_of(civil_of(gmt) + civil_offset_at(zone, gmt).seconds_east);
}

std::string offset_text(int seconds_east) {
    const int minutes = std::abs(seconds_east) / 60;
    char text[16];
    if (minutes % 60 == 0)
        std::snprintf(text, sizeof text, "%c%d", seconds_east < 0 ? '-' : '+', minutes / 60);
    else
        std::snprintf(text, sizeof text, "%c%d:%02d", seconds_east < 0 ? '-' : '+', minutes / 60,
                      minutes % 60);
    return text;
}
