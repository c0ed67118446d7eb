// The search of find: every comet, body and star whose name matches a
// pattern is offered in that order until one is confirmed or the user gives up.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "catalogue/star_file.h"

struct CometRecord;

extern const char* const FIND_NAMES[11];   // body names by BodyId

// code: -1 nothing chosen, -2 given up during the star search, 0..10 a body,
// 11 a star (record_number and star), 16 or 17 a comet (comet).
struct FindChoice {
    int16_t code = -1;
    long record_number = -1;
    StarFileRecord star{};
    const CometRecord* comet = nullptr;
};

// `confirm` answers one offer: 1 yes, 0 no, -2 give up (ask_is_this_it).
// Names are compared in small letters; every box opened here is closed again.
// The comets are those of the catalogue's list, the stars those of its star
// file.
void search_matches(const Catalogue& catalogue, const char* pattern, FindChoice& choice,
                    int (*confirm)(const char* text));
