// The frame of the precise ephemeris for one instant: the time scales, the
// Earth's heliocentric and barycentric position and velocity, the matrix from
// the celestial reference system (GCRS, the J2000.0 equator within 0.02") to
// the true equator and equinox of date, and apparent sidereal time; the
// observer's place on the Earth; the step from a geocentric vector to the
// apparent right ascension and declination of date and to the horizon.
#pragma once
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"

constexpr double JD_OF_DAY_ZERO = 2444238.5;      // Julian date of day number 0.0
constexpr double DAY_OF_J2000 = 7306.5;           // day number of JD 2451545.0
constexpr double CATALOGUE_EQUINOX = 1980.0;      // Julian epoch of the catalogue's mean equinox
constexpr double LIGHT_DAYS_PER_AU = 0.0057755183; // light time of one AU, days

struct PreciseInstant {
    DayNumber day_number = 0.0;   // of Universal Time
    double ut = 0.0;              // days from JD 2451545.0, UT1 (taken equal to UT)
    double tt = 0.0;              // days from JD 2451545.0, Terrestrial Time
    double delta_t = 0.0;         // TT - UT, seconds
    double earth_helio[2][3] = {};  // AU, AU/day, GCRS axes
    double earth_bary[2][3] = {};
    double npb[3][3] = {};          // GCRS to true equator and equinox of date
    double gast = 0.0;              // Greenwich apparent sidereal time, radians
};

// The program's day numbers count leap days by the every-fourth-year rule
// between 1980 and the date, which agrees with the calendar from 1901 to
// 2100; beyond, each century year the rule takes for a leap year (1900, 1800,
// 2100, ...) shifts them by a day. These give the true count of days since
// 0h GMT on 31 December 1979 for a day number and back.
double true_day_number(DayNumber day_number);
DayNumber program_day_number(double true_day);

// The Earth between whole days of TT: eraEpv00 once at the nearest whole day
// (noon TT), carried to the instant by its velocity and its acceleration
// towards the Sun and the Moon there. Over half a day the neglected third
// derivative moves it by 18 km at most (0.025" at the Sun). A node kept from
// one instant to the next (the precise ephemeris keeps one, and so does a
// rise-set search) saves the eraEpv00 of every instant of the same day; the
// positions are the same with or without it.
struct EarthNode {
    double tt = 1e30;   // the whole day of TT it is for
    double helio[2][3] = {}, acceleration[3] = {}, bary_offset[2][3] = {};
};

// The instant of a day number (UT). With frame_from, its precession-nutation
// matrix is reused instead of computed (for searches over a day, in which it
// changes by less than 0.3"). With node, the Earth comes from it when it is
// for the same day and the node is replaced when it is not.
void make_precise_instant(DayNumber day_number, PreciseInstant& out,
                          const PreciseInstant* frame_from = nullptr, EarthNode* node = nullptr);
// The instant of a Julian date of Terrestrial Time.
void make_precise_instant_tt(double jd_tt, PreciseInstant& out, EarthNode* node = nullptr);

// The observer's geocentric position (AU, GCRS axes), on the WGS84 ellipsoid.
void observer_position(const PreciseInstant& instant, const Observer& observer, double pos[3]);

// The observer's velocity about the Earth's axis (AU a day, GCRS axes) at
// its geocentric position `pos`.
void observer_velocity(const PreciseInstant& instant, const double pos[3], double vel[3]);
// Aberration of a direction (GCRS axes) for the Earth's barycentric velocity
// plus the observer's own about the Earth's axis (diurnal aberration, up to
// 0.3"; null for none), or, with annual false, for the observer's alone;
// the result is a unit vector.
void aberrate(const PreciseInstant& instant, const double direction[3], double out[3],
              const double* observer_vel = nullptr, bool annual = true);
// Right ascension (hours 0..24) and declination (degrees) of date of a GCRS
// vector.
void true_equatorial(const PreciseInstant& instant, const double gcrs[3], double& ra, double& dec);

// Apparent sidereal time, hours 0..24: Greenwich, and local for a longitude
// positive west.
double apparent_sidereal_time(const PreciseInstant& instant);
double apparent_local_sidereal_time(const PreciseInstant& instant, double longitude);
// Altitude and azimuth (degrees, azimuth from north through east) of a place
// of date, without refraction.
void precise_horizontal(const PreciseInstant& instant, const Observer& observer, double ra,
                        double dec, double& altitude, double& azimuth);

// Small vector helpers shared by the precise modules.
double vector_length(const double v[3]);
double vector_angle(const double a[3], const double b[3]);   // radians
