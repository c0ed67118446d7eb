// The observer's zone by name at start-up: TELURA_TZ=Area/City (a variable of
// the environment table) and the long option --zone=Area/City set a zone of
// the time zone database over the one the setup file gave; an empty --zone
// is the whole-hour zone.
#pragma once
#include <optional>
#include <string>

#include "menus/menu_setup.h"

struct Environment;

// What --zone=NAME does: keeps the name in `requested` for
// choose_requested_zone; the fault of a name the database does not know, else null.
const char* request_zone(const char* name, std::optional<std::string>& requested);

// The zone of TELURA_TZ over the settings, after the setup file was restored;
// then, after the other options, that of --zone.
void choose_environment_zone(const Environment& environment, MenuSetup& s);
void choose_requested_zone(const std::optional<std::string>& requested, MenuSetup& s);

// A zone name that came with the setup file but that the database does not
// know (the database changed): one line on the error output, and the
// whole-hour zone for the run. Also one line when the rule's own zone is
// missing from the database (no tzdata installed).
void report_unknown_saved_zone(MenuSetup& s);
