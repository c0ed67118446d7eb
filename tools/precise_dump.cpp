// Prints the precise ephemeris for the moments and observers read from the
// standard input, for tools/precise_accuracy.py to compare with an outside
// reference. Each input line is one request:
//
//   P DAY_NUMBER LATITUDE LONGITUDE   apparent topocentric places of the Sun,
//                                     the planets (not the Earth) and the Moon:
//                                     "BODY RA_HOURS DEC_DEGREES MAGNITUDE DISTANCE_AU"
//   R DAY_NUMBER LATITUDE LONGITUDE   rise and set in [DAY_NUMBER, +1 day):
//                                     "BODY RISE SET" as day numbers, "-" for none
//   S DAY_NUMBER LATITUDE LONGITUDE RA DEC
//                                     the apparent place "RA DEC" of a star of the
//                                     catalogue's equinox 1980.0
//   C DAY_NUMBER LATITUDE LONGITUDE   apparent topocentric places of every comet of
//                                     COMET_FILE, "INDEX RA DEC" in file order
//   N DAY_NUMBER LATITUDE LONGITUDE INDEX
//                                     the apparent topocentric place "RA DEC" of
//                                     object INDEX (1-based, star file order) of the
//                                     catalogue in the folder TELURA names, from its
//                                     precise star file
//
//   precise_dump [COMET_FILE]
//
// Longitude positive west, day numbers of UT (1.0 is 1 January 1980 0h).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/comet_file.h"
#include "catalogue/precise_star_file.h"
#include "catalogue/star_file.h"
#include "ephemeris/classical_ephemeris.h"

#include "precise/delta_t.h"
#include "precise/precise_magnitudes.h"
#include "precise/precise_moon.h"
#include "precise/precise_comets.h"
#include "precise/precise_ephemeris.h"
#include "precise/precise_rise_set.h"
#include "precise/precise_stars.h"
#include "precise/star_reduction.h"

namespace {

std::vector<CometRecord> read_comets(const char* path) {
    std::vector<CometRecord> comets;
    std::FILE* file = path ? std::fopen(path, "r") : nullptr;
    if (!file) return comets;
    char line[COMET_LINE_MAX + 1];
    const ClassicalEphemeris classical;   // the comet file's own check
    while (std::fgets(line, sizeof line, file)) {
        CometRecord c{};
        if (read_comet_line(line, c, classical)) comets.push_back(c);
    }
    std::fclose(file);
    return comets;
}

// The precise star file of the catalogue in $TELURA (empty when it has none
// that matches its star file).
std::vector<AstrometricStar> read_precise_stars() {
    const char* folder = std::getenv("TELURA");
    std::string dir = folder && *folder ? folder : ".";
    if (dir.back() != '/') dir += '/';
    const std::string star_path = dir + "starfile";
    int16_t count = 0;
    StarFileRecord r;
    while (count < INT16_MAX && read_star_record(star_path, count, r) == 0) ++count;
    std::vector<AstrometricStar> stars;
    std::string why;
    if (!read_precise_star_file(dir + PRECISE_STAR_FILE_NAME, count, stars, why))
        std::fprintf(stderr, "precise_dump: %s%s %s\n", dir.c_str(), PRECISE_STAR_FILE_NAME,
                     why.c_str());
    return stars;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<CometRecord> comets = read_comets(argc > 1 ? argv[1] : nullptr);
    const PreciseEphemeris ephemeris;
    char kind;
    double day, latitude, longitude;
    while (std::scanf(" %c %lf %lf %lf", &kind, &day, &latitude, &longitude) == 4) {
        Observer o;
        o.latitude = latitude;
        o.longitude = longitude;
        if (kind == 'S') {
            double ra, dec, out_ra, out_dec;
            if (std::scanf("%lf %lf", &ra, &dec) != 2) return 1;
            StarTransform t;
            make_star_transform(ephemeris.instant(day), CATALOGUE_EQUINOX, t);
            star_place(t, ra, dec, out_ra, out_dec);
            std::printf("%.9f %.9f\n", out_ra, out_dec);
            std::fflush(stdout);
            continue;
        }
        if (kind == 'N') {
            static const std::vector<AstrometricStar> stars = read_precise_stars();
            long index;
            if (std::scanf("%ld", &index) != 1) return 1;
            if (index < 1 || static_cast<size_t>(index) > stars.size()) {
                std::printf("- -\n");
            } else {
                StarReductionContext c;
                make_star_reduction_context(ephemeris.instant(day), &o, c);
                double ra, dec;
                reduce_star(c, stars[index - 1], ra, dec);
                std::printf("%.9f %.9f\n", ra, dec);
            }
            std::fflush(stdout);
            continue;
        }
        if (kind == 'C') {
            for (size_t i = 0; i < comets.size(); ++i) {
                ApparentPlace p;
                precise_comet_place(comets[i], ephemeris.instant(day), &o, p);
                std::printf("%zu %.9f %.9f\n", i, p.ra, p.dec);
            }
            std::fflush(stdout);
            continue;
        }
        for (int body = 0; body <= 10; ++body) {
            if (body == 3) continue;
            if (kind == 'P') {
                const PreciseInstant& instant = ephemeris.instant(day);
                ApparentPlace p;
                if (body == 10)
                    precise_moon_place(instant, &o, p);
                else
                    precise_planet_place(body, instant, &o, p);
                double year = decimal_year_of_jd(instant.tt + 2451545.0);
                std::printf("%d %.9f %.9f %.3f %.10f\n", body, p.ra, p.dec,
                            precise_magnitude(body, p, year), p.distance);
            } else {
                PreciseEvents ev = precise_body_events(body, day, day + 1.0, o);
                std::printf("%d ", body);
                if (ev.has_rise) std::printf("%.7f ", ev.rise); else std::printf("- ");
                if (ev.has_set) std::printf("%.7f\n", ev.set); else std::printf("-\n");
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
