// The computer clock, the observer's time zone (hours west of Greenwich) and
// the daylight-saving rules of setup.dst_rule.
#pragma once
#include <cstdint>
#include "services/setting_types.h"

constexpr int DST_FIRST_YEAR = 1967;                    // no daylight saving before

// Indexed by DstRule: the start-up screen caption and the information-screen name.
extern const char* const DST_RULE_CAPTIONS[4];
extern const char* const DST_RULE_NAMES[4];

// Fills the six fields with the GMT moment of the clock; returns its GMT hours.
double read_clock_gmt(int16_t& month, int16_t& day, int16_t& year, int16_t& hour,
                      int16_t& minute, int16_t& second, int zone);
// Local month, day, year, hour from a GMT moment; returns local hours of day.
double gmt_to_local(int16_t& local_month, int16_t& local_day, int16_t& local_year,
                    int16_t& local_hour, int16_t month, int16_t day, int16_t year, int16_t hour,
                    int16_t minute, int16_t second, int zone);
void local_to_gmt(int16_t local_month, int16_t local_day, int16_t local_year, int16_t local_hour,
                  int16_t& month, int16_t& day, int16_t& year, int16_t& hour, int zone);
// 1 when daylight saving holds on that local date under setup.dst_rule, else 0.
int is_dst_date(int month, int day, int year);
int is_dst_date_under(DstRule rule, int month, int day, int year);
