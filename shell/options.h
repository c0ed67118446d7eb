// The command line: the option scanner and the options it applies to setup.
#pragma once
#include "menus/menu_setup.h"

// The option scanner over one command line: each scan starts at the first word.
struct OptionScanner {
    int index = 1;                   // next word to scan, from 1
    const char* value = nullptr;     // value of the last option that takes one, else null
    const char* place = nullptr;     // inside the word being scanned, or null
    // The next option letter, '?' for one not in `letters` (or without its
    // value), -1 at the end of the options.
    int next(int argc, char* const argv[], const char* letters);
};
// Applies the options to `setup` in order; returns 0 when the command line is
// well formed, 1 when the usage text is due, -1 with `message` filled for a
// bad value. Nothing is written except the scanner's lines.
int apply_options(int argc, char* const argv[], MenuSetup& setup, const char*& message);
// The end of a run whose options failed: the bad value's message (status -1)
// or the usage text (status 0); `result` and `message` are apply_options'.
[[noreturn]] void end_with_option_fault(int result, const char* message);
void show_usage_text();              // on the error output, with its two key waits
constexpr const char OPTION_LETTERS[] = "X:sndveEcmhl:x:iIC:MAP:V:S:";
