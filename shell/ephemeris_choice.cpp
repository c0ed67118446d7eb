#include "shell/ephemeris_choice.h"

#include <cstdio>

#include "catalogue/precise_star_file.h"
#include "catalogue/star_record.h"
#include "ephemeris/classical_ephemeris.h"
#include "precise/precise_ephemeris.h"
#include "shell/environment.h"

namespace {

std::vector<AstrometricStar> precise_stars(const std::string& data_dir) {
    StarFileReader reader((data_dir + "starfile").c_str());
    if (!reader.is_open() || !reader.has_version()) return {};   // said at start-up
    StarRecordBytes bytes;
    size_t count = 0;
    while (reader.next(bytes)) ++count;
    std::vector<AstrometricStar> stars;
    std::string why;
    const std::string path = data_dir + PRECISE_STAR_FILE_NAME;
    if (!read_precise_star_file(path, count, stars, why)) {
        std::fprintf(stderr, "telura: %s %s: the stars keep the places of the star file\n",
                     path.c_str(), why.c_str());
        std::fflush(stderr);
    }
    return stars;
}

}  // namespace

std::unique_ptr<Ephemeris> choose_ephemeris(const Environment& environment, bool precise_requested,
                                            const std::string& data_dir) {
    const bool precise = precise_requested || environment.ephemeris == "precise";
    if (precise) return std::make_unique<PreciseEphemeris>(precise_stars(data_dir));
    return std::make_unique<ClassicalEphemeris>();
}
