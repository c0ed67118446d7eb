// The observer's zone by name at start-up: TELURA_TZ=Area/City and the long
// option --zone=Area/City set a zone of the time zone database over the one
// the setup file gave (an empty name: the whole-hour zone), --zone last.
#pragma once
#include "services/menu_setup.h"

// What --zone=NAME does: keeps the name for choose_zone_at_start.
void request_zone(const char* name);

// Keeps the value of TELURA_TZ (an empty one counts as none).
void read_environment_zone(char* const* envp);

// The zone of TELURA_TZ, and of --zone, over the settings; the first after
// the setup file was restored, the second after the other options. A name
// the time zone database does not know is refused with one line on the
// error output; false then.
bool choose_environment_zone(MenuSetup& s);
bool choose_requested_zone(MenuSetup& s);

// A zone name that came with the setup file but that the database does not
// know (the database changed): one line on the error output, and the
// whole-hour zone for the run.
void report_unknown_saved_zone(MenuSetup& s);
