// The catalogue of a run: the star list and the comet list the program loads
// at start-up, with what is known of them. The program owns it and hands it
// to the displays, pick mode, find and the information window.
#pragma once
#include <cstdint>
#include <string>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"

struct Catalogue {
    StarList* star_list = nullptr;     // head node of the star list, null before loading
    int16_t stars_loaded = 0;
    std::string star_file_path;        // where records are read back from
    float brightest_star_magnitude = 99.0f;   // 99.0 while nothing is loaded
    float dimmest_star_magnitude = -99.0f;    // -99.0 while nothing is loaded
    CometRecord* comet_list = nullptr;        // head of the list, null when empty
    int16_t comets_loaded = 0;
};
