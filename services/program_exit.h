// The one way the run ends on purpose: five beeps for a failure, then the
// status to the system. Only the menus and the program end the run; the
// layers below raise their faults through the program's handlers instead.
#pragma once

[[noreturn]] void exit_program(int code);   // five beeps unless code is 0
