// The choice of the ephemeris at start-up: the long option --precise or the
// environment variable TELURA_EPHEMERIS=precise select the precise one; the
// classical one is the default.
#pragma once
#include <memory>

#include "ephemeris/ephemeris.h"

struct Environment;

// What --precise does: asks for the precise ephemeris.
void request_precise_ephemeris();

// The ephemeris of the run, from --precise and TELURA_EPHEMERIS.
std::unique_ptr<Ephemeris> choose_ephemeris(const Environment& environment);
