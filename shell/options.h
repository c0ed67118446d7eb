// The command line: the option scanner and the options it applies to setup.
#pragma once
#include "menus/menu_setup.h"

extern int option_index;             // next word to scan, from 1
extern const char* option_value;     // value of the last option that takes one, else null
int next_option(int argc, char* const argv[], const char* letters);
void restart_options();              // scanner back to the first word
// Applies the options in order to the settings; ends the program on a bad
// value (status -1) and shows the usage text (status 0) when the command line
// is malformed.
void parse_options(int argc, char* const argv[], MenuSetup& settings);
// As parse_options but returns: 0 well formed, 1 usage text due, -1 with
// `message` filled for a bad value. Nothing is written except scanner errors.
int apply_options(int argc, char* const argv[], MenuSetup& settings, const char*& message);
void show_usage_text();              // on the error output, with its two key waits
constexpr const char OPTION_LETTERS[] = "X:sndveEcmhl:x:iIC:MAP:V:S:";
