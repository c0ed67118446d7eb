// Reading the comet file into the comet list.
#include "catalogue/comet_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "catalogue/load_errors.h"
#include "platform/regular_file.h"

CometRecord* comet_list = nullptr;
int16_t comets_loaded = 0;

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

// Elements from which no orbit can be computed: a number that is none ("nan",
// "inf"), a period of 0, an eccentricity below 0, a perihelion distance of 0
// or less. Their positions would come out as no number at all and carry that
// into the screen coordinates and the Sky Map window.
bool computable(const double* numbers, int n, const CometRecord& c) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(numbers[i])) return false;
    if (c.comet_kind == 16) return c.period_years != 0.0 && c.eccentricity >= 0.0;
    return c.perihelion_distance > 0.0;
}

}  // namespace

bool read_comet_line(const char* line, CometRecord& comet) {
    if (line[0] == '*' || std::strlen(line) < 5) return false;
    // The name is one word; a longer one keeps its first COMET_NAME_MAX characters.
    static_assert(COMET_NAME_MAX == 21, "the formats below read at most 21 name characters");
    char name[COMET_NAME_MAX + 1] = "";
    if (std::toupper(static_cast<unsigned char>(line[0])) == 'P') {
        double date, perihelion_longitude, node, period, axis, e, inclination;
        if (std::sscanf(line, "%*c %lf %lf %lf %lf %lf %lf %lf %21s", &date, &perihelion_longitude,
                        &node, &period, &axis, &e, &inclination, name) != 8)
            return false;
        const double numbers[] = {date, perihelion_longitude, node, period, axis, e, inclination};
        comet.comet_kind = 16;
        comet.perihelion_date = date;
        comet.perihelion_longitude = perihelion_longitude;
        comet.node_longitude = node;
        comet.period_years = period;
        comet.semi_major_axis = axis;
        comet.eccentricity = e;
        comet.inclination = inclination;
        comet.perihelion_distance = 0.0;
        if (!computable(numbers, 7, comet)) return false;
    } else {
        double date, q, argument, node, inclination;
        if (std::sscanf(line, "%*c %lf %lf %lf %lf %lf %21s", &date, &q, &argument, &node,
                        &inclination, name) != 6)
            return false;
        const double numbers[] = {date, q, argument, node, inclination};
        comet.comet_kind = 17;
        comet.perihelion_date = date;
        comet.perihelion_longitude = argument + node;
        comet.node_longitude = node;
        comet.period_years = 0.0;
        comet.semi_major_axis = 0.0;
        comet.eccentricity = 0.0;
        comet.inclination = inclination;
        comet.perihelion_distance = q;
        if (!computable(numbers, 5, comet)) return false;
    }
    std::memcpy(comet.comet_name, name, sizeof comet.comet_name);
    return true;
}

CometRecord* load_comet_file(const char* path, int16_t& count) {
    count = 0;
    CometRecord* head = nullptr;
    CometRecord* tail = nullptr;
    std::FILE* file = pc::open_regular_file(path, "r");
    if (!file) return nullptr;

    char line[COMET_LINE_MAX + 1];
    while (count < INT16_MAX && next_line(file, line)) {
        CometRecord parsed{};
        if (!read_comet_line(line, parsed)) continue;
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
