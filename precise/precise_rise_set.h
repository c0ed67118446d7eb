// Rise, transit and set on the same apparent topocentric places the
// Positions table shows, the way almanacs give them: the upper limb of the
// Sun and the Moon, the centre of a planet, at -0 deg 34' (the standard
// refraction at the horizon), the semi-diameters of the moment; the times
// found by searching the day in steps of an hour, with a parabola through the
// samples to catch a grazing pass, and refining each crossing on the
// positions themselves to a second.
#pragma once
#include "precise/precise_frame.h"
#include "timecal/civil_zone.h"
#include "ephemeris/rise_set.h"

constexpr double STANDARD_ALTITUDE = -34.0 / 60.0;

// The altitude (degrees) of the centre of a body at a distance (AU) from the
// observer when it rises or sets: -0 deg 34' less the semi-diameter for the
// Sun and the Moon.
double standard_altitude(int body, double distance);

// The first rise, set and upper transit of a body (BodyId, not the Earth) in
// the window [start, end) of day numbers (UT), and the hours it spends above
// its standard altitude within the window.
struct PreciseEvents {
    bool has_rise = false, has_set = false, has_transit = false;
    DayNumber rise = 0.0, set = 0.0, transit = 0.0;
    bool up_at_start = false;
    double hours_up = 0.0;
};
// A node of the Earth (precise_frame.h) kept between searches saves its
// computation for each body of the same date.
PreciseEvents precise_body_events(int body, DayNumber start, DayNumber end,
                                  const Observer& observer, EarthNode* node = nullptr);
// Topocentric altitude above the standard altitude (degrees; positive: up).
double altitude_above_standard(int body, DayNumber day_number, const Observer& observer,
                               EarthNode* node = nullptr);

// The Rise/Set Times row of a body for the local date of the displayed
// moment: the events of that local date (from its midnight to the next, at
// its daylight-saving state), in local hours. A rise or set that happens only
// on another date leaves has_rise or has_set false; "never rises" and "never
// sets" only when the body crosses the horizon at no time of the date.
RiseSet precise_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                         double latitude, double longitude, double local_hours,
                         EarthNode* node = nullptr);
