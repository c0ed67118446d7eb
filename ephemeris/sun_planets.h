// The Sun and the nine planets by mean orbital elements for the epoch 1980.0
// with the first term of the equation of the centre: orbit positions,
// geocentric ecliptic positions, distances and visual magnitudes.
#pragma once
#include "services/civil_time.h"

enum BodyId : int {
    BODY_SUN = 0, BODY_MERCURY, BODY_VENUS, BODY_EARTH, BODY_MARS, BODY_JUPITER,
    BODY_SATURN, BODY_URANUS, BODY_NEPTUNE, BODY_PLUTO, BODY_MOON, BODY_COUNT
};

// Tp tropical years, epsilon mean longitude at the epoch, varpi longitude of
// perihelion, e, a (AU), i, Omega node (degrees), A magnitude factor.
struct PlanetElements {
    double period, epoch_longitude, perihelion_longitude, eccentricity,
           semi_major_axis, inclination, node_longitude, magnitude_factor;
};
extern const PlanetElements PLANET_ELEMENTS[10];   // indexed by BodyId 1..9; row 0 unused

constexpr double MEAN_DAILY_MOTION = 0.9856473320990837;    // 360 / 365.2422
constexpr double CENTRE_FACTOR = 114.59155902616465;        // 360 / pi
constexpr double SUN_EPOCH_ANOMALY = -3.762863;
constexpr double SUN_CENTRE_AMPLITUDE = 1.9157416837994206;
constexpr double SUN_PERIGEE = 282.596403;
constexpr double SUN_MAGNITUDE = -26.74;
constexpr double NO_MAGNITUDE = 999.0;
constexpr double MAGNITUDE_ZERO_POINT = 26.7;
constexpr double OUTER_MAGNITUDE_CORRECTION = 0.8;

// The Earth's orbit position for the day number last asked for: a display
// computes every planet for the same day number, and its ephemeris keeps one
// of these for the run (ClassicalEphemeris).
constexpr double EARTH_CACHE_EMPTY = -987.123456789;
struct EarthCache {
    DayNumber day_number = EARTH_CACHE_EMPTY;
    double longitude = 0.0;   // L, degrees
    double radius = 0.0;      // R, AU
};
// (L, R) for the day number, from the cache when it holds that day number;
// without a cache, computed for the call.
void earth_position(DayNumber day_number, double& longitude, double& radius,
                    EarthCache* cache = nullptr);

void orbit_position(int body, DayNumber day_number, double& longitude, double& radius);
void sun_position(DayNumber day_number, double& longitude, double& latitude);
void planet_position(int body, DayNumber day_number, double& longitude, double& latitude,
                     double& phase, double& height, EarthCache* cache = nullptr);
void body_distances(int body, DayNumber day_number, double& sun_distance, double& earth_distance,
                    EarthCache* cache = nullptr);
// The Sun and the planets (moon.h gives the Moon's); NO_MAGNITUDE for others.
double body_magnitude(int body, DayNumber day_number, EarthCache* cache = nullptr);
