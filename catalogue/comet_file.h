// The comet file: one comet a line, periodic ("P" or "p") or parabolic (any
// other letter); "*" starts a comment. Read once at start-up into the
// catalogue's comet list (catalogue.h).
#pragma once
#include <cstdint>

#include "ephemeris/comet_record.h"

class Ephemeris;

constexpr int COMET_LINE_MAX = 132;   // characters of a line, its line end included
constexpr int COMET_NAME_MAX = 21;

// Told the number of comets kept so far after each line read (checking each
// orbit takes a while in the precise ephemeris).
using CometLoadProgress = void (*)(int count, void* context);

// Builds the comet list in file order and returns its head (null when the
// file cannot be opened or holds no comet). A periodic comet with an
// eccentricity of 1 or more raises CatalogueFault::CometEccentricity. The
// orbits are checked on the ephemeris the program computes with.
CometRecord* load_comet_file(const char* path, int16_t& count, const Ephemeris& ephemeris,
                             CometLoadProgress progress = nullptr, void* context = nullptr);

// Reads one line into `comet` (next and the screen position untouched): true
// for a comet, false for a comment, a short line, one with fields missing or
// not decimal numbers, or one whose elements give no usable orbit (see
// comet_orbit_is_usable).
bool read_comet_line(const char* line, CometRecord& comet, const Ephemeris& ephemeris);
