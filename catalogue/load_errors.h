// Faults of the catalogue files that end the run. The catalogue raises them
// through the handler the program installs and neither writes nor exits
// itself; when no handler is installed, or the handler returns, the loader
// leaves the faulty part out and goes on.
#pragma once

enum class CatalogueFault {
    StarFileVersion,     // the star file's version lies outside the accepted range
    CometEccentricity,   // a periodic comet with an eccentricity of 1 or more
};

struct CatalogueErrorRecord {
    CatalogueFault fault;
    const char* path;    // the file
    float version;       // StarFileVersion: the version read (0 for a file too short)
    const char* line;    // CometEccentricity: the line as read
};

using CatalogueErrorHandler = void (*)(const CatalogueErrorRecord& error);
CatalogueErrorHandler set_catalogue_error_handler(CatalogueErrorHandler handler);   // the one before
void raise_catalogue_error(const CatalogueErrorRecord& error);
