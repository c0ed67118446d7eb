// Comet positions: Kepler's equation for periodic comets, Barker's equation
// for parabolic ones, each solved by Newton iteration.
#include "ephemeris/comet_orbits.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "ephemeris/sun_planets.h"
#include "shell/math_error.h"
#include "timecal/calendar.h"

namespace {

constexpr uint8_t PERIODIC_COMET = 16;

// Days from perihelion to the day number, negative before it.
double days_since_perihelion(const CometRecord& c, DayNumber d) {
    double whole = std::floor(c.perihelion_date);
    int year = static_cast<int>(whole);
    double fraction = c.perihelion_date - whole;
    DayNumber new_year = day_number_of(1, 1, static_cast<int16_t>(year), 0, 0, 0);
    return d - new_year - fraction * (is_leap_year(year) ? 366.0 : 365.0);
}

}  // namespace

double solve_kepler(double e, double mean_anomaly) {
    const double m = mean_anomaly;
    double ecc = m + e * (std::sin(m) + (e / 4.0) * std::sin(2.0 * m));
    // The root lies within e of M; the bracket narrows with every iterate.
    double low = m - e, high = m + e;
    for (int step = 0; step < KEPLER_MAX_STEPS; ++step) {
        double f = ecc - e * std::sin(ecc) - m;
        if (std::fabs(f) <= ORBIT_TOLERANCE) break;
        if (f < 0.0)
            low = ecc;
        else
            high = ecc;
        double next = ecc - f / (1.0 - e * std::cos(ecc));
        // Close to e = 1 plain Newton steps can circle for ever; after a
        // while a step that leaves the bracket is replaced by its midpoint.
        if (step >= KEPLER_PLAIN_STEPS && !(next > low && next < high)) next = 0.5 * (low + high);
        ecc = next;
    }
    return ecc;
}

double solve_parabolic(double w) {
    double s = w / 3.0;
    double last_change = HUGE_VAL;
    for (int step = 0; step < PARABOLIC_MAX_STEPS; ++step) {
        double f = s * s * s + 3.0 * s - w;
        if (std::fabs(f) <= ORBIT_TOLERANCE) break;
        double next = (2.0 * s * s * s + w) / (3.0 * s * s + 3.0);
        // The steps shrink all the way to the root; far from perihelion the
        // tolerance lies below the rounding of s^3, and a step that no longer
        // shrinks means s is as close as it gets.
        double change = std::fabs(next - s);
        if (change >= last_change) break;
        last_change = change;
        s = next;
    }
    return s;
}

void comet_orbit_position(const CometRecord& c, DayNumber day_number, double& longitude,
                          double& radius, double& height, double& latitude) {
    double t = days_since_perihelion(c, day_number);
    double v, r;
    if (c.comet_kind == PERIODIC_COMET) {
        const double e = c.eccentricity;
        double m = reduce_range(360.0 * t / (c.period_years * DAYS_PER_YEAR_MOTION) + 720.0, 360.0) *
                   RAD_PER_DEG;
        double ecc = solve_kepler(e, m);
        v = 2.0 * std::atan(guarded_sqrt((1.0 + e) / (1.0 - e)) * std::tan(ecc / 2.0)) * DEG_PER_RAD;
        r = c.semi_major_axis * (1.0 - e * e) / (1.0 + e * std::cos(v * RAD_PER_DEG));
    } else {
        const double q = c.perihelion_distance;
        double w = PARABOLIC_FACTOR * t / (q * guarded_sqrt(q));
        double s = solve_parabolic(w);
        v = 2.0 * std::atan(s) * DEG_PER_RAD;
        r = q * (1.0 + s * s);
    }
    double from_node = (c.perihelion_longitude + v - c.node_longitude) * RAD_PER_DEG;
    double incl = c.inclination * RAD_PER_DEG;
    double psi = guarded_asin(std::sin(from_node) * std::sin(incl));
    radius = r * std::cos(psi);
    height = r * std::sin(psi);
    latitude = psi * DEG_PER_RAD;
    double along =
        std::atan2(std::sin(from_node) * std::cos(incl), std::cos(from_node)) * DEG_PER_RAD;
    longitude = reduce_range(reduce_range(along + 360.0, 360.0) + c.node_longitude, 360.0);
}

void comet_orbit_position(const CometRecord& c, DayNumber day_number, double& longitude,
                          double& radius, double& height) {
    double latitude;
    comet_orbit_position(c, day_number, longitude, radius, height, latitude);
}

void comet_position(const CometRecord& c, DayNumber day_number, double& longitude,
                    double& latitude, double& phase) {
    double l, rp, z, psi;
    comet_orbit_position(c, day_number, l, rp, z, psi);
    double big_l, big_r;
    earth_position(day_number, big_l, big_r);

    double lam;
    if (rp < big_r) {
        double diff = (big_l - l) * RAD_PER_DEG;
        lam = std::atan(rp * std::sin(diff) / (big_r - rp * std::cos(diff))) * DEG_PER_RAD + 180.0 +
              big_l;
    } else {
        double diff = (l - big_l) * RAD_PER_DEG;
        lam = std::atan(big_r * std::sin(diff) / (rp - big_r * std::cos(diff))) * DEG_PER_RAD + l;
    }
    if (lam < 0.0) lam = reduce_range(lam + 720.0, 360.0);
    double beta = std::atan(rp * std::tan(psi * RAD_PER_DEG) * std::sin((lam - l) * RAD_PER_DEG) /
                            (big_r * std::sin((l - big_l) * RAD_PER_DEG))) *
                  DEG_PER_RAD;
    longitude = lam;
    latitude = beta;
    phase = reduce_range(lam - l, 360.0);
}

void comet_distances(const CometRecord& c, DayNumber day_number, double& sun_distance,
                     double& earth_distance) {
    double big_l, big_r, xe, ye;
    earth_position(day_number, big_l, big_r);
    polar_to_xy(big_l, big_r, xe, ye);
    double l, rp, z, x, y;
    comet_orbit_position(c, day_number, l, rp, z);
    polar_to_xy(l, rp, x, y);
    sun_distance = rp;
    earth_distance = guarded_sqrt((xe - x) * (xe - x) + (ye - y) * (ye - y));
}

double comet_magnitude(const CometRecord& c, DayNumber day_number) {
    double sun_distance, earth_distance;
    comet_distances(c, day_number, sun_distance, earth_distance);
    return COMET_ABSOLUTE_MAGNITUDE + 5.0 * guarded_log10(earth_distance) +
           COMET_ACTIVITY_FACTOR * guarded_log10(sun_distance);
}
