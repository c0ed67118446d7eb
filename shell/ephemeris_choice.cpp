#include "shell/ephemeris_choice.h"

#include "ephemeris/sky_places.h"
#include "shell/environment.h"

namespace {
bool precise_requested = false;
}  // namespace

void request_precise_ephemeris() { precise_requested = true; }

void choose_ephemeris(const Environment& environment) {
    const bool precise = precise_requested || environment.ephemeris == "precise";
    precise_requested = false;   // a new run asks again
    set_ephemeris_mode(precise ? EPHEMERIS_PRECISE : EPHEMERIS_CLASSICAL);
}
