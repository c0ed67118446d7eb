// Loading the catalogue at start-up: the comet file, then the star file, with
// their progress lines on the open graphics screen (the start-up screen).
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"

// Loads the comet file into the catalogue's comet list (its orbits checked on
// the program's ephemeris), then the star file into its star list, showing
// progress; the star list's head is null only without memory for it.
void load_catalogue(const Ephemeris& ephemeris, const char* comet_path, const char* star_path,
                    bool quick_start, double magnitude_limit, int16_t count_limit,
                    Catalogue& catalogue);
