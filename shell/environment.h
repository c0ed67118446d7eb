// The environment of the run: every variable TELURA reads, read in one place
// from one table that also writes the environment part of --help and of the
// manual page.
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_settings.h"

// What the environment says: the emulated PC's settings, handed to
// pc::start, and the program's own.
struct Environment : pc::PlatformSettings {
    std::optional<std::string> data_folder;   // TELURA (only a variable of exactly this name)
    std::string config_home;                  // XDG_CONFIG_HOME, absolute
    std::string ephemeris = "classical";      // "classical" or "precise"
    std::string observer_zone;                // TELURA_TZ: a zone of the time zone database, or empty
};

// How a variable's value is read.
enum class VariableKind {
    Text,      // any text; a `check`, when given, must accept it
    Boolean,   // 1/0, yes/no, true/false, on/off (and none for off), any case
    Whole,     // a whole number from `low` to `high`, or the `word` that stands for `word_number`
    Choice,    // one of the `words` ("sdl|headless"), any case; stored as written in the table
};

struct EnvironmentVariable {
    const char* name;
    VariableKind kind;
    const char* words;               // Text: the value in the documentation ("FILE"); Choice:
                                     // the words, '|' between; Whole: the word, or null
    int low, high, word_number;      // Whole
    bool (*check)(const std::string& value);   // Text: accepts a value, or null for any
    const char* must_be;             // Text with a check: what the value must be, for the message
    bool needed;                     // a bad value ends the run instead of using the default
    const char* default_text;        // the default in words ("the display's refresh rate")
    const char* summary;             // one line for --help and the manual page
    // Where the value goes: one of these, as the kind says.
    std::string Environment::*text;
    std::optional<std::string> Environment::*maybe;   // Text kept even when set empty
    bool Environment::*flag;
    int Environment::*number;
};

extern const EnvironmentVariable ENVIRONMENT_VARIABLES[];
extern const int ENVIRONMENT_VARIABLE_COUNT;

// Whether the time zone database knows `name` and a setup file has room for
// it (the check of TELURA_TZ and of --zone).
bool known_zone_name(const std::string& name);

// Reads every variable of the table from `envp` (an unset or empty variable
// keeps its default). Each bad value adds one line to `complaints` ("telura:
// NAME=VALUE is not ...; using DEFAULT"); returns false when one of them is a
// value the run cannot go on without (its line says so).
bool read_environment(char* const* envp, Environment& environment,
                      std::vector<std::string>& complaints);

// The values a variable takes, in words ("1 to 16, or fit"; "sdl or headless").
std::string variable_values(const EnvironmentVariable& variable);

// The environment part of --help: each variable with its meaning, values and
// default, in lines of at most 79 characters.
void write_environment_help(std::FILE* out);

// For tools and tests that run the emulated PC without the program: reads
// this process's environment (each complaint to the error output) and starts
// the PC with it. False, with `why`, when it cannot start.
bool start_pc_from_environment(std::string& why);
