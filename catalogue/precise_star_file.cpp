// Reading the precise star file.
#include "catalogue/precise_star_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/decimal_numbers.h"
#include "platform/regular_file.h"

namespace {

constexpr const char* HEADER = "TELURA-STARPREC 1 ";
constexpr int LONGEST_LINE = 160;

// The next number of a line, false when there is none.
bool next_number(const char*& at, double& value) {
    const char* end = nullptr;
    value = pc::decimal_real(at, &end);
    if (end == at) return false;
    at = end;
    return *at == ' ' || *at == '\t' || *at == '\n' || *at == '\r' || *at == '\0';
}

bool read_line(const char* line, size_t index, AstrometricStar& star) {
    const char* at = line;
    double fields[7];
    for (double& f : fields)
        if (!next_number(at, f)) return false;
    while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') ++at;
    if (*at != '\0' || fields[0] != static_cast<double>(index)) return false;
    star.ra = fields[1];
    star.dec = fields[2];
    star.pm_ra = fields[3];
    star.pm_dec = fields[4];
    star.parallax = fields[5];
    star.radial_velocity = fields[6];
    // Places on the sphere, motions below 20" a year, parallaxes below 2",
    // velocities below a thousandth of light's.
    return star.ra >= 0.0 && star.ra < 360.0 && std::fabs(star.dec) <= 90.0 &&
           std::fabs(star.pm_ra) < 20000.0 && std::fabs(star.pm_dec) < 20000.0 &&
           star.parallax >= 0.0 && star.parallax < 2000.0 &&
           std::fabs(star.radial_velocity) < 300.0;
}

}  // namespace

bool read_precise_star_file(const std::string& path, size_t expected,
                            std::vector<AstrometricStar>& stars, std::string& why) {
    stars.clear();
    std::FILE* file = pc::open_regular_file(path.c_str(), "r");
    if (!file) {
        why = "cannot be opened";
        return false;
    }
    char line[LONGEST_LINE];
    bool header = false;
    why.clear();
    while (why.empty() && std::fgets(line, sizeof line, file)) {
        if (!std::strchr(line, '\n') && !std::feof(file)) {
            why = "line too long";
        } else if (!header) {
            if (line[0] == '*') continue;
            const char* at = line + std::strlen(HEADER);
            double count = 0.0;
            if (std::strncmp(line, HEADER, std::strlen(HEADER)) != 0 || !next_number(at, count))
                why = "no header";
            else if (count != static_cast<double>(expected))
                why = "holds another number of objects than the star file";
            header = true;
        } else {
            AstrometricStar star;
            if (stars.size() >= expected || !read_line(line, stars.size() + 1, star))
                why = "damaged at line " + std::to_string(stars.size() + 1);
            else
                stars.push_back(star);
        }
    }
    std::fclose(file);
    if (why.empty() && stars.size() != expected) why = "ends early";
    if (!why.empty()) {
        stars.clear();
        return false;
    }
    return true;
}
