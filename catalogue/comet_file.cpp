// Reading the comet file into the comet list.
#include "catalogue/comet_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "catalogue/load_errors.h"
#include "ephemeris/comet_orbits.h"
#include "platform/decimal_numbers.h"
#include "platform/regular_file.h"

namespace {

// Reads one line of at most COMET_LINE_MAX characters into `line`; the rest
// of a longer line is passed over, so it never reads as a line of its own.
bool next_line(std::FILE* file, char (&line)[COMET_LINE_MAX + 1]) {
    if (!std::fgets(line, sizeof line, file)) return false;
    if (!std::strchr(line, '\n')) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
    }
    return true;
}

bool blank(char c) { return c != '\0' && std::isspace(static_cast<unsigned char>(c)); }

// The numbers after the line's letter, each a decimal number ended by white
// space (or the end of the line); false when one is missing or is no such
// number ("nan", "inf", hexadecimal, "12abc").
bool read_numbers(const char*& p, double* numbers, int count) {
    for (int i = 0; i < count; ++i) {
        while (blank(*p)) ++p;
        const char* end;
        numbers[i] = pc::decimal_real(p, &end);
        if (end == p || (*end != '\0' && !blank(*end))) return false;
        p = end;
    }
    return true;
}

// The name: one word, of which the first COMET_NAME_MAX characters are kept.
bool read_name(const char* p, char (&name)[COMET_NAME_MAX + 1]) {
    while (blank(*p)) ++p;
    int n = 0;
    while (*p != '\0' && !blank(*p) && n < COMET_NAME_MAX) name[n++] = *p++;
    name[n] = '\0';
    return n > 0;
}

}  // namespace

bool read_comet_line(const char* line, CometRecord& comet, const Ephemeris& ephemeris) {
    if (line[0] == '*' || std::strlen(line) < 5) return false;
    char name[COMET_NAME_MAX + 1] = "";
    const char* p = line + 1;   // after the letter that gives the kind
    if (std::toupper(static_cast<unsigned char>(line[0])) == 'P') {
        double n[7];   // date, perihelion longitude, node, period, axis, eccentricity, inclination
        if (!read_numbers(p, n, 7) || !read_name(p, name)) return false;
        comet.comet_kind = 16;
        comet.perihelion_date = n[0];
        comet.perihelion_longitude = n[1];
        comet.node_longitude = n[2];
        comet.period_years = n[3];
        comet.semi_major_axis = n[4];
        comet.eccentricity = n[5];
        comet.inclination = n[6];
        comet.perihelion_distance = 0.0;
    } else {
        double n[5];   // date, perihelion distance, argument of perihelion, node, inclination
        if (!read_numbers(p, n, 5) || !read_name(p, name)) return false;
        comet.comet_kind = 17;
        comet.perihelion_date = n[0];
        comet.perihelion_longitude = n[2] + n[3];
        comet.node_longitude = n[3];
        comet.period_years = 0.0;
        comet.semi_major_axis = 0.0;
        comet.eccentricity = 0.0;
        comet.inclination = n[4];
        comet.perihelion_distance = n[1];
    }
    std::memcpy(comet.comet_name, name, sizeof comet.comet_name);
    // Elements that give no orbit are left out, as a line with numbers
    // missing is: their positions would be no numbers at all.
    return comet_orbit_is_usable(comet, ephemeris);
}

CometRecord* load_comet_file(const char* path, int16_t& count, const Ephemeris& ephemeris,
                             CometLoadProgress progress, void* context) {
    count = 0;
    CometRecord* head = nullptr;
    CometRecord* tail = nullptr;
    std::FILE* file = pc::open_regular_file(path, "r");
    if (!file) return nullptr;

    char line[COMET_LINE_MAX + 1];
    while (count < INT16_MAX && next_line(file, line)) {
        if (progress) progress(count, context);
        CometRecord parsed{};
        if (!read_comet_line(line, parsed, ephemeris)) continue;
        if (parsed.eccentricity >= 1.0) {
            raise_catalogue_error({CatalogueFault::CometEccentricity, path, 0.0f, line});
            continue;
        }
        CometRecord* comet = new (std::nothrow) CometRecord(parsed);
        if (!comet) break;
        comet->screen_x = -1;
        comet->screen_y = -1;
        comet->next = nullptr;
        (tail ? tail->next : head) = comet;
        tail = comet;
        ++count;
    }
    std::fclose(file);
    return head;
}
