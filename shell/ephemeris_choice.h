// The choice of the ephemeris at start-up: the long option --precise or the
// environment variable TELURA_EPHEMERIS=precise select the precise one; the
// classical one is the default.
#pragma once

// Takes every "--precise" out of the arguments (before the single-letter
// options are read) and sets the ephemeris mode. A TELURA_EPHEMERIS value
// other than "precise" or "classical" is reported on the error output and
// leaves the classical ephemeris.
void choose_ephemeris(int& argc, char* argv[], char* const* envp);
