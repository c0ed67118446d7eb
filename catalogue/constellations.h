// The constellations TELURA knows: the Latin names with their English
// meanings, and the stick figures drawn through their bright stars.
#pragma once
#include <cstdint>

struct ConstellationName {
    char latin[17];     // as stored in the star file's constellation field
    char meaning[17];
};

constexpr int CONSTELLATION_NAME_COUNT = 85;
extern const ConstellationName CONSTELLATION_NAMES[CONSTELLATION_NAME_COUNT];

// The meaning of the constellation whose Latin name is exactly `name`, or null.
const char* constellation_meaning(const char* name);

// A point of a figure: right ascension in hours, declination in degrees. A
// negative right ascension (OUTLINE_BREAK) lifts the pen.
struct OutlinePoint {
    float ra, dec;
};
constexpr OutlinePoint OUTLINE_BREAK = {-1.0f, 0.0f};
constexpr int OUTLINE_POINTS_MAX = 17;

struct ConstellationOutline {
    char name[17];
    uint8_t point_count;                        // 1..17
    OutlinePoint points[OUTLINE_POINTS_MAX];    // the first point_count are used
};

constexpr int CONSTELLATION_OUTLINE_COUNT = 43;
extern const ConstellationOutline CONSTELLATION_OUTLINES[CONSTELLATION_OUTLINE_COUNT];

// The outline entry named exactly `name`, or null.
const ConstellationOutline* find_constellation_outline(const char* name);
