// The long options of a Linux program (--help, --version, ...), read before
// the DOS-style options in the GNU manner and taken out of the command line,
// so that the option scanner never sees them: a long option may be shortened
// to any unambiguous beginning, takes its value as --name=VALUE or
// --name VALUE, and an unknown one, a missing value or a bad value ends the
// run with status 2 and "Try 'telura --help' for more information."
#pragma once
#include <cstdio>
#include <optional>
#include <string>

struct Environment;

// What the long options ask of the run's start.
struct LongRequests {
    bool precise = false;              // --precise
    std::optional<std::string> zone;   // --zone's name; empty: the whole-hour zone
};

enum class LongAction { Help, Version, Set };

struct LongOption {
    const char* name;         // with its two dashes
    const char* value_name;   // the value it takes ("ZONE"), or null for none
    const char* summary;      // one line for --help and the manual page
    LongAction action;
    // Set: records the option (its value, or null) in the requests; returns
    // the fault of a bad value for the message, or null.
    const char* (*set)(LongRequests& requests, const char* value);
};

extern const LongOption LONG_OPTIONS[];
extern const int LONG_OPTION_COUNT;

// Runs and removes every long option that comes before a "--" word, the
// ones that set something into `requests`; `argc` and `argv` are shortened
// to the other words. Returns -1 when the run goes
// on, else the exit status: 0 after --help or --version (written to `out`),
// 1 when `out` cannot be written, 2 for an option it cannot take (said on
// the error output).
int take_long_options(int& argc, char* argv[], const Environment& environment,
                      LongRequests& requests, std::FILE* out = stdout);

// What -? does, in --help and the manual page.
extern const char* const USAGE_TEXT_SUMMARY;

void write_help(std::FILE* out, const Environment& environment);   // the text of --help
void write_version(std::FILE* out);                                // the text of --version
