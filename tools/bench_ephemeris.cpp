// Times the ephemeris: the Sun, the Moon and the planets for one day number,
// 10,000 equatorial-to-horizontal conversions, and the positions of 3,768
// comets. Prints the minimum and the median of many runs; the aims are
// 5 microseconds, 1 millisecond and 2 milliseconds.
//
//   bench_ephemeris [COMET_FILE]
//
// The comets come from COMET_FILE, else from data/cometfil.all when that
// exists, else from synthetic orbital elements with a realistic spread. A
// file with fewer than 3,768 comets is used over and over up to that count.
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "catalogue/comet_file.h"
#include "tools/bench_timing.h"
#include "ephemeris/angles.h"
#include "ephemeris/classical_ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/moon.h"
#include "ephemeris/sun_planets.h"

namespace {

constexpr int COMET_COUNT = 3768;
constexpr int STAR_COUNT = 10000;
volatile double sink;


std::vector<CometRecord> read_comets(const char* path) {
    std::vector<CometRecord> comets;
    std::FILE* file = std::fopen(path, "r");
    if (!file) return comets;
    char line[COMET_LINE_MAX + 1];
    const ClassicalEphemeris classical;
    while (std::fgets(line, sizeof line, file)) {
        CometRecord c{};
        if (read_comet_line(line, c, classical) && (c.comet_kind != 16 || c.eccentricity < 1.0))
            comets.push_back(c);
    }
    std::fclose(file);
    return comets;
}

// Periodic comets of short and long period, and near-parabolic ones with
// perihelion distances from sun-grazers out to 6 AU, perihelia 1600 to 2100.
std::vector<CometRecord> synthetic_comets() {
    std::mt19937 random(1992);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<CometRecord> comets;
    for (int i = 0; i < COMET_COUNT; ++i) {
        CometRecord c{};
        c.perihelion_date = 1600.0 + 500.0 * std::pow(unit(random), 0.3);
        c.node_longitude = 360.0 * unit(random);
        c.perihelion_longitude = c.node_longitude + 360.0 * unit(random);
        c.inclination = std::acos(1.0 - 2.0 * unit(random)) * DEG_PER_RAD;
        if (i % 4 == 0) {
            c.comet_kind = 16;
            double q = 0.3 + 4.0 * unit(random);
            c.eccentricity = i % 40 == 0 ? 0.99 + 0.0099 * unit(random) : 0.1 + 0.87 * unit(random);
            c.semi_major_axis = q / (1.0 - c.eccentricity);
            c.period_years = std::pow(c.semi_major_axis, 1.5);
        } else {
            c.comet_kind = 17;
            c.perihelion_distance = i % 50 == 0 ? 0.005 + 0.01 * unit(random)
                                                : 0.1 + 5.9 * unit(random) * unit(random);
        }
        std::snprintf(c.comet_name, sizeof c.comet_name, "C%04d", i);
        comets.push_back(c);
    }
    return comets;
}

}  // namespace

int main(int argc, char** argv) {
    const DayNumber day = 4569.5;   // 4 July 1992 12:00 GMT

    // The Sun, the Moon and the nine planets for one day number: each to right
    // ascension and declination, the Earth as its orbit position.
    // The Earth of the day number is kept for the planets, as the classical
    // ephemeris of the displays keeps it.
    EarthCache earth;
    Figures bodies = measure(201, 1000, [&](int i) {
        DayNumber d = day + i * 1e-4;   // a new day number each time, as each frame has
        double lon, lat, q, z, ra, dec, e, sum = 0.0;
        sun_position(d, lon, lat);
        ecliptic_to_equatorial(lon, lat, ra, dec);
        sum += ra + dec;
        moon_position(d, lon, lat, e);
        ecliptic_to_equatorial(lon, lat, ra, dec);
        sum += ra + dec;
        for (int body = BODY_MERCURY; body <= BODY_PLUTO; ++body) {
            if (body == BODY_EARTH) {
                orbit_position(body, d, lon, z);
                sum += lon + z;
                continue;
            }
            planet_position(body, d, lon, lat, q, z, &earth);
            ecliptic_to_equatorial(lon, lat, ra, dec);
            sum += ra + dec;
        }
        sink = sum;
    });

    std::vector<double> star_ra(STAR_COUNT), star_dec(STAR_COUNT);
    std::mt19937 random(4);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < STAR_COUNT; ++i) {
        star_ra[i] = 24.0 * unit(random);
        star_dec[i] = std::asin(2.0 * unit(random) - 1.0) * DEG_PER_RAD;
    }
    const ClassicalEphemeris classical;
    Observer observer;
    observer.latitude = 45.05;
    observer.longitude = 93.21;
    Figures stars = measure(301, 1, [&](int run) {
        double gmt = 12.0 + run * 1e-3, sum = 0.0;
        const ObserverFrame frame = classical.observer_frame(observer, day + gmt / 24.0 - 0.5, gmt);
        for (int i = 0; i < STAR_COUNT; ++i) {
            double alt, az;
            equatorial_to_horizontal(frame, star_ra[i], star_dec[i], alt, az);
            sum += alt + az;
        }
        sink = sum;
    });

    const char* path = argc > 1 ? argv[1] : "data/cometfil.all";
    std::vector<CometRecord> comets = read_comets(path);
    const char* source = path;
    if (comets.empty()) {
        comets = synthetic_comets();
        source = "synthetic elements";
    }
    std::vector<CometRecord> all;
    while (all.size() < COMET_COUNT)
        all.push_back(comets[all.size() % comets.size()]);
    CometCache cache;
    Figures comet_figures = measure(301, 1, [&](int run) {
        DayNumber d = day + run * 1e-3;
        double sum = 0.0;
        for (const CometRecord& c : all) {
            double lon, lat, q, ra, dec;
            comet_position(c, d, lon, lat, q, &cache);
            ecliptic_to_equatorial(lon, lat, ra, dec);
            sum += ra + dec;
        }
        sink = sum;
    });

    std::printf("Sun, Moon and 9 planets, one day number:   min %9.3f us  median %9.3f us  (aim 5 us)\n",
                bodies.min, bodies.median);
    std::printf("10,000 equatorial-to-horizontal:           min %9.3f us  median %9.3f us  (aim 1000 us)\n",
                stars.min, stars.median);
    std::printf("3,768 comet positions (%zu from %s): min %9.3f us  median %9.3f us  (aim 2000 us)\n",
                comets.size(), source, comet_figures.min, comet_figures.median);
    return 0;
}
