// TELURA, the planetarium simulator.
#include "platform/pc_system.h"
#include "shell/long_options.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
    // --help and --version need no screen and read no files.
    take_long_options(argc, argv);
    pc::start();
    ProgramState program;   // the settings and what the displays keep, for the whole run
    start_program(argc, argv, program);
    run_main_loop(program);
}
