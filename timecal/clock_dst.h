// The computer clock, the observer's time zone (hours west of Greenwich) and
// the daylight-saving rule of that zone.
#pragma once
#include <cstdint>
#include "services/civil_time.h"
#include "services/setting_types.h"

constexpr int DST_FIRST_YEAR = 1967;                    // no daylight saving before

// Indexed by DstRule: the start-up screen caption and the information-screen name.
extern const char* const DST_RULE_CAPTIONS[4];
extern const char* const DST_RULE_NAMES[4];

// Fills `gmt` with the GMT moment of the clock; returns its GMT hours.
double read_clock_gmt(CivilTime& gmt, const TimeZone& zone);
// The local date and hour of a GMT moment; returns local hours of day.
double gmt_to_local(LocalDate& local, const CivilTime& gmt, const TimeZone& zone);
// The GMT month, day, year and hour of a local date and hour; the minutes and
// seconds of `gmt` stay.
void local_to_gmt(const LocalDate& local, CivilTime& gmt, const TimeZone& zone);
// 1 when daylight saving holds on that local date under the rule, else 0.
int is_dst_date(DstRule rule, int month, int day, int year);
