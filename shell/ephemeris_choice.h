// The choice of the ephemeris at start-up: the long option --precise or the
// environment variable TELURA_EPHEMERIS=precise select the precise one; the
// classical one is the default.
#pragma once
#include <memory>
#include <string>

#include "ephemeris/ephemeris.h"

struct Environment;

// The ephemeris of the run, from --precise (`precise_requested`) and TELURA_EPHEMERIS. The precise
// one takes the precise star file of the catalogue in `data_dir`; one that is
// missing or does not match the star file there is named on the error output
// in one line, and the stars keep the star file's places.
std::unique_ptr<Ephemeris> choose_ephemeris(const Environment& environment, bool precise_requested,
                                            const std::string& data_dir);
