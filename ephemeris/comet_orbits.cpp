// Comet positions: Kepler's equation for periodic comets, Barker's equation
// for parabolic ones, each solved by Newton iteration.
#include "ephemeris/comet_orbits.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "ephemeris/angles.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/math_error.h"
#include "ephemeris/sun_planets.h"
#include "timecal/calendar.h"

namespace {

constexpr uint8_t PERIODIC_COMET = 16;

void fill_constants(const CometRecord& c, CometConstants& k) {
    k.record = &c;
    k.perihelion_date = c.perihelion_date;
    k.inclination = c.inclination;
    perihelion_day(c.perihelion_date, k.new_year, k.days_into_year);
    double incl = c.inclination * RAD_PER_DEG;
    k.sin_i = std::sin(incl);
    k.cos_i = std::cos(incl);
}

// The constants from the cache, or into `own` without one.
const CometConstants& comet_constants(const CometRecord& c, CometCache* cache,
                                      CometConstants& own) {
    if (!cache) {
        fill_constants(c, own);
        return own;
    }
    size_t slot = (reinterpret_cast<uintptr_t>(&c) / sizeof(CometRecord)) % CometCache::TABLE_SIZE;
    CometConstants& k = cache->constants[slot];
    if (k.record != &c || k.perihelion_date != c.perihelion_date || k.inclination != c.inclination)
        fill_constants(c, k);
    return k;
}

EarthCache* earth_of(CometCache* cache) { return cache ? &cache->earth : nullptr; }

}  // namespace

void perihelion_day(double perihelion_date, DayNumber& new_year, double& days_into_year) {
    // The calendar counts years in 16 bits; a perihelion further off is
    // counted from the last year it can name, the rest of the way in days.
    double whole = std::floor(std::fmax(-32768.0, std::fmin(32767.0, perihelion_date)));
    int year = static_cast<int>(whole);
    new_year = day_number_of(1, 1, static_cast<int16_t>(year), 0, 0, 0);
    days_into_year = (perihelion_date - whole) * (is_leap_year(year) ? 366.0 : 365.0);
}

double solve_kepler(double e, double mean_anomaly) {
    const double m = mean_anomaly;
    double ecc = m + e * (std::sin(m) + (e / 4.0) * std::sin(2.0 * m));
    // The root lies within e of M; the bracket narrows with every iterate.
    double low = m - e, high = m + e;
    for (int step = 0; step < KEPLER_MAX_STEPS; ++step) {
        double f = ecc - e * std::sin(ecc) - m;
        if (std::fabs(f) <= ORBIT_TOLERANCE) break;
        if (f < 0.0)
            low = std::fmax(low, ecc);
        else
            high = std::fmin(high, ecc);
        double next = ecc - f / (1.0 - e * std::cos(ecc));
        // Close to e = 1 plain Newton steps can circle for ever; after a
        // while a step that leaves the bracket is replaced by its midpoint.
        if (step >= KEPLER_PLAIN_STEPS && !(next > low && next < high)) next = 0.5 * (low + high);
        ecc = next;
    }
    return ecc;
}

double solve_parabolic(double w) {
    // W / 3 lies above the root for W > 0 (below it for W < 0), and so does
    // the cube root of W; far from perihelion the cube root is much the
    // nearer, which saves a score of steps. Either way the steps approach
    // the root from the same side.
    double s = std::fabs(w) > PARABOLIC_CUBE_ROOT_START ? std::cbrt(w) : w / 3.0;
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

namespace {

// The heliocentric position with the sine and cosine of the latitude, which
// the geocentric position needs as well.
struct HeliocentricPosition {
    double longitude, radius, height, sin_psi, cos_psi;
};

HeliocentricPosition heliocentric(const CometRecord& c, DayNumber day_number, CometCache* cache) {
    CometConstants own;
    const CometConstants& k = comet_constants(c, cache, own);
    double t = day_number - k.new_year - k.days_into_year;   // days since perihelion, negative before it
    double v, r;
    if (c.comet_kind == PERIODIC_COMET) {
        const double e = c.eccentricity;
        double m = reduce_range(360.0 * t / (c.period_years * DAYS_PER_YEAR_MOTION) + 720.0, 360.0) *
                   RAD_PER_DEG;
        double ecc = solve_kepler(e, m);
        double tan_half_v = guarded_sqrt((1.0 + e) / (1.0 - e)) * std::tan(ecc / 2.0);
        v = 2.0 * std::atan(tan_half_v) * DEG_PER_RAD;
        // cos v from tan(v / 2), as the Barker branch has it.
        double t2 = tan_half_v * tan_half_v;
        double cos_v = std::isfinite(t2) ? (1.0 - t2) / (1.0 + t2) : std::cos(v * RAD_PER_DEG);
        r = c.semi_major_axis * (1.0 - e * e) / (1.0 + e * cos_v);
    } else {
        const double q = c.perihelion_distance;
        double w = PARABOLIC_FACTOR * t / (q * guarded_sqrt(q));
        double s = solve_parabolic(w);
        v = 2.0 * std::atan(s) * DEG_PER_RAD;
        r = q * (1.0 + s * s);
    }
    double from_node = (c.perihelion_longitude + v - c.node_longitude) * RAD_PER_DEG;
    double sin_u = std::sin(from_node), cos_u = std::cos(from_node);
    const double sin_i = k.sin_i, cos_i = k.cos_i;
    // psi = arcsin(sin(u - node) sin i), taken as its sine and cosine.
    double sin_psi = sin_u * sin_i;
    double cos_psi = std::sqrt((1.0 - sin_psi) * (1.0 + sin_psi));
    if (cos_psi == 0.0) cos_psi = std::cos(fast_asin(sin_psi));   // at a pole of the ecliptic
    HeliocentricPosition p;
    p.radius = r * cos_psi;
    p.height = r * sin_psi;
    p.sin_psi = sin_psi;
    p.cos_psi = cos_psi;
    double along = std::atan2(sin_u * cos_i, cos_u) * DEG_PER_RAD;
    p.longitude = reduce_range(reduce_range(along + 360.0, 360.0) + c.node_longitude, 360.0);
    return p;
}

}  // namespace

void comet_orbit_position(const CometRecord& c, DayNumber day_number, double& longitude,
                          double& radius, double& height, double& latitude, CometCache* cache) {
    HeliocentricPosition p = heliocentric(c, day_number, cache);
    longitude = p.longitude;
    radius = p.radius;
    height = p.height;
    latitude = fast_asin(p.sin_psi) * DEG_PER_RAD;
}

void comet_orbit_position(const CometRecord& c, DayNumber day_number, double& longitude,
                          double& radius, double& height, CometCache* cache) {
    HeliocentricPosition p = heliocentric(c, day_number, cache);
    longitude = p.longitude;
    radius = p.radius;
    height = p.height;
}

void comet_position(const CometRecord& c, DayNumber day_number, double& longitude, double& latitude,
                    double& phase, CometCache* cache) {
    HeliocentricPosition p = heliocentric(c, day_number, cache);
    const double l = p.longitude, rp = p.radius;
    double big_l, big_r;
    earth_position(day_number, big_l, big_r, earth_of(cache));

    // sin(l - L) for the latitude comes with the longitude's own sine.
    double lam, sin_l_minus_big_l;
    if (rp < big_r) {
        double diff = (big_l - l) * RAD_PER_DEG;
        double sin_diff = std::sin(diff);
        lam = std::atan(rp * sin_diff / (big_r - rp * std::cos(diff))) * DEG_PER_RAD + 180.0 + big_l;
        sin_l_minus_big_l = -sin_diff;
    } else {
        double diff = (l - big_l) * RAD_PER_DEG;
        double sin_diff = std::sin(diff);
        lam = std::atan(big_r * sin_diff / (rp - big_r * std::cos(diff))) * DEG_PER_RAD + l;
        sin_l_minus_big_l = sin_diff;
    }
    if (lam < 0.0) lam = reduce_range(lam + 720.0, 360.0);
    double tan_psi = p.sin_psi / p.cos_psi;
    double beta = std::atan(rp * tan_psi * std::sin((lam - l) * RAD_PER_DEG) /
                            (big_r * sin_l_minus_big_l)) *
                  DEG_PER_RAD;
    longitude = lam;
    latitude = beta;
    phase = reduce_range(lam - l, 360.0);
}

void comet_distances(const CometRecord& c, DayNumber day_number, double& sun_distance,
                     double& earth_distance, CometCache* cache) {
    double big_l, big_r, xe, ye;
    earth_position(day_number, big_l, big_r, earth_of(cache));
    polar_to_xy(big_l, big_r, xe, ye);
    HeliocentricPosition p = heliocentric(c, day_number, cache);
    const double l = p.longitude, rp = p.radius;
    double x, y;
    polar_to_xy(l, rp, x, y);
    sun_distance = rp;
    earth_distance = guarded_sqrt((xe - x) * (xe - x) + (ye - y) * (ye - y));
}

bool comet_orbit_is_usable(const CometRecord& c, const Ephemeris& ephemeris) {
    const double elements[] = {c.perihelion_date, c.perihelion_longitude, c.node_longitude,
                               c.period_years,    c.semi_major_axis,      c.eccentricity,
                               c.inclination,     c.perihelion_distance};
    for (double v : elements)
        if (!std::isfinite(v)) return false;
    if (c.comet_kind == PERIODIC_COMET) {
        if (c.period_years == 0.0 || !(c.semi_major_axis > 0.0) || c.eccentricity < 0.0)
            return false;
        if (c.eccentricity >= 1.0) return true;
    } else if (!(c.perihelion_distance > 0.0)) {
        return false;
    }
    const DayNumber first = day_number_of(1, 1, FIRST_ACCEPTED_YEAR, 0, 0, 0);
    const DayNumber last = day_number_of(12, 31, LAST_ACCEPTED_YEAR, 23, 59, 59);
    const Observer observer;   // at 0 degrees north, 0 degrees west
    for (int i = 0; i < ORBIT_CHECK_MOMENTS; ++i) {
        const DayNumber d = first + (last - first) * i / (ORBIT_CHECK_MOMENTS - 1);
        double lon, lat, phase, sun, earth, h_lon, radius, height, h_lat, ra, dec;
        comet_position(c, d, lon, lat, phase);
        ephemeris.comet_distances(c, observer, d, sun, earth);
        // A place in the sky as well: an orbit far enough out gives distances
        // but no direction once the light time is allowed for.
        ephemeris.comet_sky_place(c, observer, d, ra, dec);
        comet_orbit_position(c, d, h_lon, radius, height, h_lat);
        const double values[] = {lon, lat, phase, sun, earth, h_lon, radius, height, h_lat, ra, dec};
        for (double v : values)
            if (!std::isfinite(v)) return false;
        if (!(sun > 0.0 && earth > 0.0)) return false;
    }
    return true;
}

double comet_magnitude(const CometRecord& c, DayNumber day_number, CometCache* cache) {
    double sun_distance, earth_distance;
    comet_distances(c, day_number, sun_distance, earth_distance, cache);
    return COMET_ABSOLUTE_MAGNITUDE + 5.0 * guarded_log10(earth_distance) +
           COMET_ACTIVITY_FACTOR * guarded_log10(sun_distance);
}
