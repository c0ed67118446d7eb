// The precise star file ("starprec", beside the star file): the star file's
// objects in the same order at full precision, for the precise ephemeris.
// After comment lines starting with "*", a header "TELURA-STARPREC 1 COUNT",
// then one line an object: its 1-based index, RA and Dec (degrees, ICRS,
// epoch J2000.0), proper motion in RA times cos Dec and in Dec (mas a
// year), parallax (mas) and radial velocity (km/s).
#pragma once
#include <string>
#include <vector>

#include "ephemeris/astrometric_star.h"

constexpr const char* PRECISE_STAR_FILE_NAME = "starprec";

// Reads the file for a star file of `expected` objects. False, with the
// reason in `why` and `stars` empty, for a file that cannot be opened, a
// wrong header or count, a line out of order, unreadable or out of range.
bool read_precise_star_file(const std::string& path, size_t expected,
                            std::vector<AstrometricStar>& stars, std::string& why);
