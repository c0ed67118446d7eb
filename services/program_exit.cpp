#include "services/program_exit.h"

#include "platform/pc_system.h"

namespace {
ProgramExitHandler program_exit_handler = nullptr;
}  // namespace

ProgramExitHandler set_program_exit_handler(ProgramExitHandler handler) {
    ProgramExitHandler before = program_exit_handler;
    program_exit_handler = handler;
    return before;
}

void exit_program(int code) {
    if (program_exit_handler) program_exit_handler(code);
    pc::exit(code);
}
