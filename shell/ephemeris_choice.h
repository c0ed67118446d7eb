// The choice of the ephemeris at start-up: the long option --precise or the
// environment variable TELURA_EPHEMERIS=precise select the precise one; the
// classical one is the default.
#pragma once

struct Environment;

// What --precise does: asks for the precise ephemeris.
void request_precise_ephemeris();

// Sets the ephemeris mode from --precise and TELURA_EPHEMERIS.
void choose_ephemeris(const Environment& environment);
