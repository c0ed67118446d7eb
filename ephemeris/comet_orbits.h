// Comet positions from their orbital elements: Kepler's equation for periodic
// comets, Barker's equation for parabolic ones, both by Newton iteration.
#pragma once
#include <cstddef>
#include <vector>

#include "ephemeris/comet_record.h"
#include "ephemeris/sun_planets.h"
#include "services/civil_time.h"

class Ephemeris;

constexpr double DAYS_PER_YEAR_MOTION = 365.2422;
constexpr double PARABOLIC_FACTOR = 0.0364911624;   // 3k / sqrt(2)
constexpr double ORBIT_TOLERANCE = 1e-10;
constexpr double COMET_ABSOLUTE_MAGNITUDE = 5.0;
constexpr double COMET_ACTIVITY_FACTOR = 10.55;
// Step limits of the two iterations; the last iterate is returned when reached.
// After KEPLER_PLAIN_STEPS plain Newton steps, Kepler's iteration keeps its
// steps inside the bracket of the root, so eccentricities up to 0.9999
// converge within a few hundred steps.
constexpr int KEPLER_MAX_STEPS = 500;
constexpr int KEPLER_PLAIN_STEPS = 50;
constexpr int PARABOLIC_MAX_STEPS = 200;
// Beyond this |W| Barker's iteration starts from the cube root of W.
constexpr double PARABOLIC_CUBE_ROOT_START = 6.0;

// What a comet's elements give once for all day numbers (the day number of
// perihelion, the sine and cosine of the inclination), kept per record in a
// small table and checked against the fields they come from; and the Earth
// of the day number last asked for. ClassicalEphemeris keeps one for the run;
// without one the functions below compute everything for the call.
struct CometConstants {
    const CometRecord* record = nullptr;
    double perihelion_date = 0.0, inclination = 0.0;
    double new_year = 0.0, days_into_year = 0.0, sin_i = 0.0, cos_i = 1.0;
};
struct CometCache {
    static constexpr size_t TABLE_SIZE = 8192;
    std::vector<CometConstants> constants = std::vector<CometConstants>(TABLE_SIZE);
    EarthCache earth;
};

// Heliocentric ecliptic longitude (0..360), radius projected on the ecliptic
// (AU), height above the ecliptic (AU) and the heliocentric latitude (degrees).
void comet_orbit_position(const CometRecord& comet, DayNumber day_number, double& longitude,
                          double& radius, double& height, double& latitude,
                          CometCache* cache = nullptr);
void comet_orbit_position(const CometRecord& comet, DayNumber day_number, double& longitude,
                          double& radius, double& height, CometCache* cache = nullptr);
void comet_position(const CometRecord& comet, DayNumber day_number, double& longitude,
                    double& latitude, double& phase, CometCache* cache = nullptr);
void comet_distances(const CometRecord& comet, DayNumber day_number, double& sun_distance,
                     double& earth_distance, CometCache* cache = nullptr);
double comet_magnitude(const CometRecord& comet, DayNumber day_number, CometCache* cache = nullptr);

// Whether the elements give a usable orbit: every element a number, a
// periodic comet with a period other than 0, a semi-major axis above 0 and an
// eccentricity of at least 0, a parabolic one with a perihelion distance
// above 0, and finite positions and distances above 0 at moments spread over
// the accepted years, the distances those of the ephemeris in use. (An
// eccentricity of 1 or more is the comet file's to refuse; it is not looked
// at here.)
bool comet_orbit_is_usable(const CometRecord& comet, const Ephemeris& ephemeris);
constexpr int ORBIT_CHECK_MOMENTS = 41;               // every 5 years, 1901 to 2100

// The perihelion passage of a comet file's decimal year (the fraction of a
// year of 365 or 366 days): the day number of its 1 January and the days
// into that year. A year beyond the calendar's (-32768 to 32767) is counted
// from the last year it names, the rest in days; NaN gives NaN days.
void perihelion_day(double perihelion_date, DayNumber& new_year, double& days_into_year);

double solve_kepler(double e, double mean_anomaly);   // radians in and out
double solve_parabolic(double w);                     // tan(v / 2)
