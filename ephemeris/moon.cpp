// The Moon by mean elements for the epoch 1980.0 with evection, the annual
// equation, two small corrections, the equation of the centre, the
// variation and a correction of the node.
#include "ephemeris/moon.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/math_error.h"
#include "ephemeris/sun_planets.h"

namespace {
inline double sin_deg(double x) { return std::sin(x * RAD_PER_DEG); }
}

void moon_position(DayNumber day_number, double& longitude, double& latitude, double& elongation) {
    const double d = day_number;
    // The Sun.
    double n = reduce_range(MEAN_DAILY_MOTION * d + 360.0, 360.0);
    double ms = n + SUN_EPOCH_ANOMALY;
    double sun = ms + SUN_CENTRE_AMPLITUDE * sin_deg(ms) + SUN_PERIGEE;

    // Mean longitude, mean anomaly and node.
    double l = reduce_range(reduce_range(MOON_DAILY_MOTION * d + MOON_EPOCH_LONGITUDE, 360.0) + 360.0,
                            360.0);
    double mm = l - PERIGEE_DAILY_MOTION * d - MOON_EPOCH_PERIGEE;
    double node = MOON_EPOCH_NODE - NODE_DAILY_MOTION * d;

    // Periodic corrections.
    double g = l - sun;
    double evection = EVECTION * sin_deg(2.0 * g - mm);
    double annual = ANNUAL_EQUATION * sin_deg(ms);
    double third = THIRD_CORRECTION * sin_deg(ms);
    double mm_corrected = mm + evection - annual - third;
    double centre = MOON_CENTRE * sin_deg(mm_corrected);
    double fourth = FOURTH_CORRECTION * sin_deg(2.0 * mm_corrected);
    double l1 = l + evection + centre - annual + fourth;
    double true_longitude = l1 + VARIATION * sin_deg(2.0 * (l1 - sun));
    double node_corrected = node - NODE_CORRECTION * sin_deg(ms);

    // From the orbit to the ecliptic.
    double u = (true_longitude - node_corrected) * RAD_PER_DEG;
    longitude = std::atan2(std::sin(u) * std::cos(MOON_INCLINATION), std::cos(u)) * DEG_PER_RAD +
                node_corrected;
    latitude = guarded_asin(std::sin(u) * std::sin(MOON_INCLINATION)) * DEG_PER_RAD;
    elongation = reduce_range(sun - true_longitude, 360.0);
}

double moon_magnitude(DayNumber day_number) {
    double lam, beta, elongation;
    moon_position(day_number, lam, beta, elongation);
    double f = (1.0 - std::cos(elongation * RAD_PER_DEG)) / 2.0;
    return -14.73 * f + 2.0;
}
