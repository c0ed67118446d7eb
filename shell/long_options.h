// The long options of a Linux program (--help, --version, ...), read before
// the DOS-style options and taken out of the command line, so that the
// option scanner never sees them.
#pragma once
#include <cstdio>
#include <string>

struct LongOption {
    const char* name;        // with its two dashes
    const char* summary;     // one line for --help and the manual page
    void (*run)();           // ends the program (--help) or sets a switch
    // An option written --name=VALUE: the value in --help ("AREA/CITY") and
    // what takes it; run is then null.
    const char* value_name = nullptr;
    void (*take_value)(const char* value) = nullptr;
};

// The option as a user types it: "--help", "--zone=AREA/CITY".
std::string long_option_synopsis(const LongOption& option);

extern const LongOption LONG_OPTIONS[];
extern const int LONG_OPTION_COUNT;

// Runs and removes every long option of the table that comes before a "--"
// word; `argc` and `argv` are shortened to the other words.
void take_long_options(int& argc, char* argv[]);

// The environment variables TELURA reads, for --help and the manual page.
struct EnvironmentVariable {
    const char* name;
    const char* summary;
};
extern const EnvironmentVariable ENVIRONMENT_VARIABLES[];
extern const int ENVIRONMENT_VARIABLE_COUNT;

// What -? does, in --help and the manual page.
extern const char* const USAGE_TEXT_SUMMARY;

void write_help(std::FILE* out);      // the text of --help
void write_version(std::FILE* out);   // the text of --version
