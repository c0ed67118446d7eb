// The one way the run ends on purpose. Only the menus and the program end the
// run; the layers below raise their faults through the program's handlers
// instead. How the run ends (the beeps of a failure, the status to the system)
// is the program's: it installs the handler at start-up.
#pragma once

// Ends the run with `code` as exit status; must not return.
using ProgramExitHandler = void (*)(int code);
ProgramExitHandler set_program_exit_handler(ProgramExitHandler handler);   // returns the one before

// Raises the end of the run through the installed handler. With no handler
// installed, or one that returns, the run still ends with `code`, silently.
[[noreturn]] void exit_program(int code);
