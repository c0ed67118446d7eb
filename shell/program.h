// The program on top of the layers: the comet file of the run, Ctrl-Break,
// the start-up sequence and the main loop.
#pragma once
#include <cstdint>
#include <string>

#include "shell/display_dispatch.h"

extern std::string comet_file_path;
extern int break_count;

// The data folder: TELURA, else the current folder when it holds a star
// file, else the program's own catalogue (see shell/data_folders.h).
void find_program_dir(char* const* envp, std::string& destination);
void on_ctrl_break();
// The start-up sequence: the setup file and the options into program.setup.
void start_program(int argc, char* argv[], ProgramState& program);
[[noreturn]] void run_main_loop(ProgramState& program);
