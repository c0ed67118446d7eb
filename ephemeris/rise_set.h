// Geometric rise and set times (horizon at altitude 0, no refraction) and the
// per-body evaluation of the Rise/Set Times table.
#pragma once
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

constexpr double NEVER_RISES = -99.9;
constexpr double NEVER_SETS = 99.9;
constexpr double SUN_RISE_SET_ALLOWANCE = 0.03333333333333333;   // two minutes, hours

enum RiseSetKind : int { RISE_SET_NORMAL = 0, RISE_SET_NEVER_RISES, RISE_SET_NEVER_SETS };

struct RiseSet {
    RiseSetKind kind = RISE_SET_NORMAL;
    double rise = 0.0, set = 0.0;   // local hours
    double time_up = 0.0;           // hours above the horizon
    bool up_now = false;            // meaningful for RISE_SET_NORMAL
    // The precise ephemeris gives only the events of the local date: a body
    // that rises but sets only the next day has no set time, and so on.
    bool has_rise = true, has_set = true;
};

// GMT hours of rising and setting on the date whose 0h GMT day_number is, or
// NEVER_RISES / NEVER_SETS in both.
void rise_set_times(double ra, double dec, double latitude, double longitude,
                    DayNumber day_number, double& rise, double& set);
// Any body but the Earth by the classical methods, for the local date of the
// displayed moment and the local time now (hours).
RiseSet body_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                      double latitude, double longitude, double local_hours);
