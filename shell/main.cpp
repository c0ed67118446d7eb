// TELURA, the planetarium simulator.
#include <unistd.h>

#include <cstdlib>

#include "shell/program.h"

int main(int argc, char* argv[]) {
    const int status = run_telura(argc, argv, environ);
#ifdef __EMSCRIPTEN__
    // In a browser main has long given the page its turn (its waits suspend
    // it), so its return ends nothing: the page hears of the end by exit.
    std::exit(status);
#endif
    return status;
}
