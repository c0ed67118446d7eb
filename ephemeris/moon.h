// The Moon's geocentric ecliptic position by mean elements for the epoch
// 1980.0 with six periodic corrections and a node correction.
#pragma once
#include "services/civil_time.h"

constexpr double MOON_EPOCH_LONGITUDE = 64.975464;
constexpr double MOON_EPOCH_PERIGEE = 349.383063;
constexpr double MOON_EPOCH_NODE = 151.950429;
constexpr double MOON_INCLINATION = 0.08980410151894615;   // 5.145396 degrees, in radians
constexpr double MOON_DAILY_MOTION = 13.1763966;
constexpr double PERIGEE_DAILY_MOTION = 0.111404;
constexpr double NODE_DAILY_MOTION = 0.0529539;
constexpr double EVECTION = 1.2739;
constexpr double ANNUAL_EQUATION = 0.1858;
constexpr double THIRD_CORRECTION = 0.37;
constexpr double MOON_CENTRE = 6.2886;
constexpr double FOURTH_CORRECTION = 0.214;
constexpr double VARIATION = 0.6583;
constexpr double NODE_CORRECTION = 0.16;

// Longitude (not reduced), latitude and the elongation, the Sun's longitude
// minus the Moon's true longitude, 0..360 (0 new, 180 full Moon).
void moon_position(DayNumber day_number, double& longitude, double& latitude, double& elongation);
// The visual magnitude by the lit fraction of the disc.
double moon_magnitude(DayNumber day_number);
