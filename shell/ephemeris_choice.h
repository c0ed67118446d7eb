// The choice of the ephemeris at start-up: the long option --precise or the
// environment variable TELURA_EPHEMERIS=precise select the precise one; the
// classical one is the default.
#pragma once
#include <memory>

#include "ephemeris/ephemeris.h"

// What --precise does: asks for the precise ephemeris.
void request_precise_ephemeris();

// The ephemeris of the run, from --precise and TELURA_EPHEMERIS. A
// TELURA_EPHEMERIS value other than "precise" or "classical" is reported on
// the error output and leaves the classical ephemeris (unless --precise).
std::unique_ptr<Ephemeris> choose_ephemeris(char* const* envp);
