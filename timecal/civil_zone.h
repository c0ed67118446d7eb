// The observer's civil time: a whole-hour zone (hours west of Greenwich) with
// one of the daylight-saving rules, or a zone of the system's time zone
// database by name. The rules follow the law of each year as the database
// keeps it for one zone that stands for the rule (New York, Berlin, Sydney),
// moved to the observer's own zone: in the U.S. and Australia the switch is
// at the legal hour of local time, in Europe at 01:00 universal time.
//
// A CivilZone is a value: the zones it holds are the database's, loaded by
// the library once and shared, so copies are cheap and never change.
#pragma once
#include <cctz/time_zone.h>

#include <string>

#include "services/civil_time.h"
#include "services/setting_types.h"

// The zone of the database whose switches a rule follows; null for none.
const char* rule_zone_name(DstRule rule);

struct CivilZone {
    int hours_west = 6;            // the whole-hour zone, when no zone is named
    DstRule rule = DST_US;
    cctz::time_zone rule_zone;     // the rule's zone (UTC, unused, for none)
    bool rule_zone_found = false;  // false: not loaded (or the database lacks it): no daylight saving
    std::string name;              // a zone of the database by name, or empty
    cctz::time_zone named;
};

// The whole-hour zone under a rule.
CivilZone whole_hour_zone(int hours_west, DstRule rule);
// The zone of the database called `name` (Area/City); false when the
// database does not know it (`zone` is then left as it was).
bool load_named_zone(const std::string& name, CivilZone& zone);
// The whole-hour zone, or the named zone when `name` is not empty and known;
// `known` tells which.
CivilZone civil_zone_of(int hours_west, DstRule rule, const std::string& name, bool* known = nullptr);

// Local civil time at one moment: local = universal + seconds_east.
struct CivilOffset {
    int seconds_east;
    bool dst;   // daylight saving in effect
};
CivilOffset civil_offset_at(const CivilZone& zone, const CivilTime& gmt);

// The universal moment of a local civil time. A local time that the spring
// switch skips, or that the autumn switch makes happen twice, is read with
// the offset in force before the switch, as a clock not yet set reads: the
// skipped 2:30 is 2:30 standard time (3:30 daylight time), the doubled 1:30
// is its first pass, in daylight time.
CivilTime gmt_of_local(const CivilZone& zone, const CivilTime& local);
// The local civil time of a universal moment.
CivilTime local_of_gmt(const CivilZone& zone, const CivilTime& gmt);

// "+5:30", "-3:30", "+1" (hours east of Greenwich, as zones are named today).
std::string offset_text(int seconds_east);
