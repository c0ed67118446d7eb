// Loading the catalogue at start-up: the comet file, then the star file, with
// their progress lines on the open graphics screen (the start-up screen).
#pragma once
#include <cstdint>

#include "catalogue/star_file.h"
#include "ephemeris/ephemeris.h"

// Loads the comet file into comet_list (its orbits checked on the program's
// ephemeris), then the star file, showing progress. Returns the head node of
// the star list (null only without memory for it).
StarList* load_star_file(const Ephemeris& ephemeris, const char* comet_path, const char* star_path,
                         int16_t& star_count, bool quick_start, double magnitude_limit,
                         int16_t count_limit);
