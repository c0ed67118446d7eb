// The program's handlers of the errors the lower layers raise: they show the
// messages on the screen or the error output and wait or end the run.
#pragma once
#include "catalogue/load_errors.h"
#include "ephemeris/math_error.h"
#include "timecal/time_stepping.h"

// Installs the handlers below; once at start-up.
void install_error_handlers();

// The end of the run that exit_program raises: five beeps unless code is 0,
// then the code to the system as exit status.
[[noreturn]] void end_run(int code);

// Math errors: an arc cosine just outside its domain is answered quietly (1);
// any other error is shown on the text screen, waits for a key and returns 0.
int report_math_error(MathErrorRecord& error);

// An illegal update mode reaching the time stepping: its line on the console.
void report_illegal_update_mode(int mode);

// Catalogue faults: closes the graphics screen, writes the message and ends
// the run (the star file's version: status -999; a comet's eccentricity: -1).
[[noreturn]] void report_catalogue_error(const CatalogueErrorRecord& error);
