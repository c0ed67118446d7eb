// The Moon by ELP 2000-82B.
#include "precise/precise_moon.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/elp82b.h"

namespace {

constexpr double J2000 = 2451545.0;
constexpr double OBLIQUITY_J2000 = 84381.406 * ERFA_DAS2R;
constexpr double EARTH_RADIUS_KM = 6378.1366;

double ecliptic_longitude(const double v[3]) {
    double c = std::cos(OBLIQUITY_J2000), s = std::sin(OBLIQUITY_J2000);
    return std::atan2(v[1] * c + v[2] * s, v[0]) * ERFA_DR2D;
}

}  // namespace

double moon_parallax(double distance_au) {
    return std::asin(EARTH_RADIUS_KM / (distance_au * KM_PER_AU)) * ERFA_DR2D;
}

void precise_moon_place(const PreciseInstant& instant, const Observer* observer,
                        ApparentPlace& place) {
    double off[3] = {0.0, 0.0, 0.0};
    if (observer) observer_position(instant, *observer, off);
    // Back along its velocity by the light time (1.3 s).
    double pv[2][3], geo[3];
    // The place from ELP 2000-82B; eraMoon98's velocity (good to a part in
    // a thousand) carries it back over the light time.
    eraMoon98(J2000, instant.tt, pv);
    elp82b_geocentric(instant.tt, pv[0]);
    double tau = 0.0;
    for (int step = 0; step < 2; ++step) {
        for (int i = 0; i < 3; ++i) {
            geo[i] = pv[0][i] - pv[1][i] * tau;
            place.astrometric[i] = geo[i] - off[i];
        }
        tau = vector_length(place.astrometric) * LIGHT_DAYS_PER_AU;
    }
    for (int i = 0; i < 3; ++i) place.heliocentric[i] = instant.earth_helio[0][i] + geo[i];
    finish_place(instant, false, place, observer ? off : nullptr);
    double sun[3] = {-instant.earth_helio[0][0], -instant.earth_helio[0][1],
                     -instant.earth_helio[0][2]};
    double e = std::fmod(ecliptic_longitude(sun) - ecliptic_longitude(geo), 360.0);
    place.phase = e < 0.0 ? e + 360.0 : e;
}
