#include "services/program_exit.h"

#include "services/handler_slot.h"
#include "platform/pc_system.h"

namespace {
services::HandlerSlot<ProgramExitHandler> program_exit_handler;
}  // namespace

ProgramExitHandler set_program_exit_handler(ProgramExitHandler handler) {
    return program_exit_handler.set(handler);
}

void exit_program(int code) {
    if (ProgramExitHandler handler = program_exit_handler.get()) handler(code);
    pc::exit(code);
}
