// The program on top of the layers: the comet file of the run, Ctrl-Break,
// the start-up sequence and the main loop.
#pragma once
#include <cstdint>
#include <string>

#include "shell/display_dispatch.h"

struct Environment;
struct LongRequests;

// The data folder: TELURA, else the current folder when it holds a star
// file, else the program's own catalogue (see shell/data_folders.h).
void find_program_dir(char* const* envp, std::string& destination);
// Ctrl-Break: the end of the run, on the text screen the choice of `graphics` restores.
void on_ctrl_break(GraphicsContext& graphics);
// The start-up sequence, once the emulated PC has started and the options
// have passed their checks: the setup file and the options into program.setup.
// `requests`: what the long options asked.
void start_program(int argc, char* argv[], const Environment& environment, const LongRequests& requests,
                   ProgramState& program);
[[noreturn]] void run_main_loop(ProgramState& program);

// One run of TELURA: reads the environment `envp` and the command line,
// starts the emulated PC and runs the main loop until the run ends, however
// it ends (Esc Y, Ctrl-Break, a fatal error, the window closed, the input
// script used up); returns the exit status. Nothing here ends the process,
// so a host may run the program again.
int run_telura(int argc, char* argv[], char* const* envp);
