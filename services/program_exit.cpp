#include "services/program_exit.h"

#include "platform/pc_system.h"
#include "services/console_services.h"

void exit_program(int code) {
    if (code != 0) beep(5);
    pc::exit(code);
}
