// The computer clock and the conversions between GMT and the observer's local
// civil time (timecal/civil_zone.h: the zone and its daylight-saving rule).
#pragma once
#include <cstdint>
#include "services/civil_time.h"
#include "services/setting_types.h"
#include "timecal/civil_zone.h"

// Indexed by DstRule: the start-up screen caption and the information-screen name.
extern const char* const DST_RULE_CAPTIONS[4];
extern const char* const DST_RULE_NAMES[4];

// Fills `gmt` with the GMT moment of the clock; returns its GMT hours. A
// frozen clock is the observer's local civil time.
double read_clock_gmt(CivilTime& gmt, const CivilZone& zone);
// The local date, hour and minute of a GMT moment; returns local hours of day.
double gmt_to_local(LocalDate& local, const CivilTime& gmt, const CivilZone& zone);
// The GMT month, day, year, hour and minute of a local date, hour and minute;
// the seconds of `gmt` stay.
void local_to_gmt(const LocalDate& local, CivilTime& gmt, const CivilZone& zone);
// Whether daylight saving holds at a GMT moment.
bool is_dst_at(const CivilZone& zone, const CivilTime& gmt);
