// TELURA, the planetarium simulator.
#include "platform/pc_system.h"
#include "shell/program.h"

int main(int argc, char* argv[]) {
    pc::start();
    start_program(argc, argv);
    run_main_loop();
}
