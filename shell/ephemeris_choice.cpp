#include "shell/ephemeris_choice.h"

#include <cstdio>
#include <cstring>

#include "ephemeris/sky_places.h"

void choose_ephemeris(int& argc, char* argv[], char* const* envp) {
    static const char NAME[] = "TELURA_EPHEMERIS=";
    bool precise = false;
    for (char* const* entry = envp; entry && *entry; ++entry) {
        if (std::strncmp(*entry, NAME, sizeof NAME - 1) != 0) continue;
        const char* value = *entry + (sizeof NAME - 1);
        if (std::strcmp(value, "precise") == 0)
            precise = true;
        else if (*value && std::strcmp(value, "classical") != 0)
            std::fprintf(stderr, "TELURA_EPHEMERIS=%s is not known (precise or classical); "
                                 "using the classical ephemeris.\n", value);
        break;
    }
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--precise") == 0)
            precise = true;
        else
            argv[kept++] = argv[i];
    }
    if (kept < argc) argv[kept] = nullptr;
    argc = kept;
    set_ephemeris_mode(precise ? EPHEMERIS_PRECISE : EPHEMERIS_CLASSICAL);
}
