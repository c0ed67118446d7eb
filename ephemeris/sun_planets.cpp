// The Sun and the planets by mean elements for the epoch 1980.0.
#include "ephemeris/sun_planets.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/math_error.h"

const PlanetElements PLANET_ELEMENTS[10] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0.24085, 231.2973, 77.1442128, 0.2056306, 0.3870986, 7.0043579, 48.0941733, 1.918e-06},
    {0.61521, 355.73352, 131.2895792, 0.0067826, 0.7233316, 3.394435, 76.4997524, 1.721e-05},
    {1.00004, 98.83354, 102.596403, 0.016718, 1.0, 0.0, 0.0, 0.0},
    {1.88089, 126.30783, 335.6908166, 0.0933865, 1.5236883, 1.8498011, 49.4032001, 4.539e-06},
    {11.86224, 146.966365, 14.0095493, 0.0484658, 5.202561, 1.3041819, 100.2520175, 1.994e-04},
    {29.45771, 165.322242, 92.6653974, 0.0556155, 9.554747, 2.4893741, 113.4888341, 1.74e-04},
    {84.01247, 228.0708551, 172.7363288, 0.0463232, 19.21814, 0.7729895, 73.8768642, 7.768e-05},
    {164.79558, 260.3578998, 47.8672148, 0.0090021, 30.10957, 1.7716017, 131.5606494, 7.597e-05},
    {250.9, 209.439, 222.972, 0.25387, 39.78459, 17.137, 109.941, 4.073e-06},
};

namespace {

bool is_planet(int body) { return body >= BODY_MERCURY && body <= BODY_PLUTO; }

// Orbit position with the true anomaly v (degrees) as well.
void orbit_with_anomaly(int body, DayNumber d, double& l, double& r, double& v) {
    if (!is_planet(body)) {
        l = r = v = 0.0;
        return;
    }
    const PlanetElements& p = PLANET_ELEMENTS[body];
    double n = reduce_range(MEAN_DAILY_MOTION * d / p.period + 360.0, 360.0);
    double m = n + p.epoch_longitude - p.perihelion_longitude;
    v = m + CENTRE_FACTOR * p.eccentricity * std::sin(m * RAD_PER_DEG);
    l = reduce_range(v + p.perihelion_longitude + 360.0, 360.0);
    r = p.semi_major_axis * (1.0 - p.eccentricity * p.eccentricity) /
        (1.0 + p.eccentricity * std::cos(v * RAD_PER_DEG));
}

}  // namespace

void earth_position(DayNumber day_number, double& longitude, double& radius, EarthCache* cache) {
    double v;
    if (!cache) {
        orbit_with_anomaly(BODY_EARTH, day_number, longitude, radius, v);
        return;
    }
    if (day_number != cache->day_number) {
        orbit_with_anomaly(BODY_EARTH, day_number, cache->longitude, cache->radius, v);
        cache->day_number = day_number;
    }
    longitude = cache->longitude;
    radius = cache->radius;
}

void orbit_position(int body, DayNumber day_number, double& longitude, double& radius) {
    double v;
    orbit_with_anomaly(body, day_number, longitude, radius, v);
}

void sun_position(DayNumber day_number, double& longitude, double& latitude) {
    double m = reduce_range(MEAN_DAILY_MOTION * day_number, 360.0) + SUN_EPOCH_ANOMALY;
    longitude = m + SUN_CENTRE_AMPLITUDE * std::sin(m * RAD_PER_DEG) + SUN_PERIGEE;
    latitude = 0.0;
}

void planet_position(int body, DayNumber day_number, double& longitude, double& latitude,
                     double& phase, double& height, EarthCache* cache) {
    if (!is_planet(body) || body == BODY_EARTH) {
        longitude = latitude = phase = height = 0.0;
        return;
    }
    const PlanetElements& p = PLANET_ELEMENTS[body];
    double l, r, v;
    orbit_with_anomaly(body, day_number, l, r, v);
    double big_l, big_r;
    earth_position(day_number, big_l, big_r, cache);

    double node = p.node_longitude, incl = p.inclination * RAD_PER_DEG;
    double from_node = (l - node) * RAD_PER_DEG;
    double psi = guarded_asin(std::sin(from_node) * std::sin(incl));
    double lp = std::atan2(std::sin(from_node) * std::cos(incl), std::cos(from_node)) * DEG_PER_RAD +
                node;
    double rp = r * std::cos(psi);

    double lam;
    if (body < BODY_EARTH) {
        double diff = (big_l - lp) * RAD_PER_DEG;
        lam = std::atan(rp * std::sin(diff) / (big_r - rp * std::cos(diff))) * DEG_PER_RAD + 180.0 +
              big_l;
    } else {
        double diff = (lp - big_l) * RAD_PER_DEG;
        lam = std::atan(big_r * std::sin(diff) / (rp - big_r * std::cos(diff))) * DEG_PER_RAD + lp;
    }
    double beta = std::atan(rp * std::tan(psi) * std::sin((lam - lp) * RAD_PER_DEG) /
                            (big_r * std::sin((lp - big_l) * RAD_PER_DEG))) *
                  DEG_PER_RAD;

    longitude = lam;
    latitude = beta;
    phase = reduce_range(lam - l, 360.0);
    height = r * std::tan(psi);
}

void body_distances(int body, DayNumber day_number, double& sun_distance, double& earth_distance,
                    EarthCache* cache) {
    double big_l, big_r;
    earth_position(day_number, big_l, big_r, cache);
    if (body == BODY_EARTH) {
        sun_distance = big_r;
        earth_distance = 0.0;
        return;
    }
    double xe, ye, x, y, l = 0.0, r = 0.0;
    polar_to_xy(big_l, big_r, xe, ye);
    if (body != BODY_SUN) orbit_position(body, day_number, l, r);
    polar_to_xy(l, r, x, y);
    sun_distance = r;
    earth_distance = guarded_sqrt((xe - x) * (xe - x) + (ye - y) * (ye - y));
}

double body_magnitude(int body, DayNumber day_number, EarthCache* cache) {
    if (body == BODY_SUN) return SUN_MAGNITUDE;
    if (body == BODY_EARTH) return NO_MAGNITUDE;
    if (!is_planet(body)) return NO_MAGNITUDE;
    double r, delta, lam, beta, q, z;
    body_distances(body, day_number, r, delta, cache);
    planet_position(body, day_number, lam, beta, q, z, cache);
    double f = (1.0 + std::cos(q * RAD_PER_DEG)) / 2.0;
    double m = 5.0 * guarded_log10(r * delta / (guarded_sqrt(f) * PLANET_ELEMENTS[body].magnitude_factor)) -
               MAGNITUDE_ZERO_POINT;
    if (body > BODY_EARTH) m -= OUTER_MAGNITUDE_CORRECTION;
    return m;
}
