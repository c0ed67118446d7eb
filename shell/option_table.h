// The command-line options as one table: what each takes, where its value
// goes, the range it must lie in with the messages for a value outside, and
// the one-line description that --help and the manual page show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "menus/menu_setup.h"

enum class OptionValue { None, Integer, Real, Letter };
// Options of a group exclude one another: only one daylight-saving rule and
// only one forced graphics mode.
enum class OptionGroup { None, DaylightRule, Graphics };

// One end of an option's range: a value beyond `limit` is refused with
// `message` (no message: that end is open).
struct OptionBound {
    double limit;
    const char* message;
};

struct CommandOption {
    char letter;
    OptionValue value;
    OptionGroup group;
    const char* value_name;           // the value in --help and the manual ("MAG"), or the
                                      // letters a Letter value may be ("ex"); null for none
    const char* summary;              // a short line for --help, no full stop
    const char* details;              // more for the manual page, or null
    int16_t MenuSetup::*whole_field;  // where an integer value is stored
    double MenuSetup::*real_field;    // where a real value is stored
    OptionBound low, high;            // checked after the value is stored
    // The option's effect once its value passed the range; returns the
    // message for a value it refuses, else null. May be null.
    const char* (*apply)(MenuSetup& setup, const char* value);
    bool listed;                      // shown in the usage text
};

extern const CommandOption COMMAND_OPTIONS[];
extern const std::size_t COMMAND_OPTION_COUNT;

// The table's row for `letter`, or null.
const CommandOption* find_command_option(int letter);

// Stores the option's value in `setup`, checks its range and applies it;
// returns null when accepted, else the message to show.
const char* apply_command_option(const CommandOption& option, const char* value, MenuSetup& setup);

// The option as a user types it ("-lMAG"; "-Xe, -Xx") and its range in words
// ("-1.0 to 50.0", "at least 0"; empty when it has none).
std::string option_synopsis(const CommandOption& option);
std::string option_range_text(const CommandOption& option);

// The SuperVGA mode lines shared by the usage text and the -V message.
extern const char* const SVGA_MODE_LINES;
