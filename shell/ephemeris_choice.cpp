#include "shell/ephemeris_choice.h"

#include <cstdio>
#include <cstring>

#include "ephemeris/classical_ephemeris.h"
#include "precise/precise_ephemeris.h"

namespace {
bool precise_requested = false;
}  // namespace

void request_precise_ephemeris() { precise_requested = true; }

std::unique_ptr<Ephemeris> choose_ephemeris(char* const* envp) {
    static const char NAME[] = "TELURA_EPHEMERIS=";
    bool precise = precise_requested;
    for (char* const* entry = envp; entry && *entry; ++entry) {
        if (std::strncmp(*entry, NAME, sizeof NAME - 1) != 0) continue;
        const char* value = *entry + (sizeof NAME - 1);
        if (std::strcmp(value, "precise") == 0)
            precise = true;
        else if (*value && std::strcmp(value, "classical") != 0)
            std::fprintf(stderr, "TELURA_EPHEMERIS=%s is not known (precise or classical); "
                                 "using the %s ephemeris.\n", value,
                         precise ? "precise" : "classical");
        break;
    }
    if (precise) return std::make_unique<PreciseEphemeris>();
    return std::make_unique<ClassicalEphemeris>();
}
