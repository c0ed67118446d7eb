#include "shell/ephemeris_choice.h"

#include "ephemeris/classical_ephemeris.h"
#include "precise/precise_ephemeris.h"
#include "shell/environment.h"

namespace {
bool precise_requested = false;
}  // namespace

void request_precise_ephemeris() { precise_requested = true; }

std::unique_ptr<Ephemeris> choose_ephemeris(const Environment& environment) {
    const bool precise = precise_requested || environment.ephemeris == "precise";
    precise_requested = false;   // a new run asks again
    if (precise) return std::make_unique<PreciseEphemeris>();
    return std::make_unique<ClassicalEphemeris>();
}
