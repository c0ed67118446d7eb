// TELURA, the planetarium simulator.
#include <unistd.h>

#include "shell/program.h"

int main(int argc, char* argv[]) { return run_telura(argc, argv, environ); }
