// The shell of the run: where the data files are, what was loaded, the exit,
// Ctrl-Break, the start-up sequence and the main loop.
#pragma once
#include <cstdint>
#include <string>

struct StarRecord;

extern int multitasker_version;      // 0: no multitasker
extern std::string program_dir;      // data directory, always ending in '/'
extern std::string star_file_path, comet_file_path, setup_file_path;
extern StarRecord* star_list;        // head node of the star list
extern int16_t stars_loaded;
extern int break_count;
extern double map_left_ra, map_right_ra, map_top_dec, map_bottom_dec;  // the Sky Map window

[[noreturn]] void exit_program(int code);   // five beeps unless code is 0
void find_program_dir(char* const* envp, std::string& destination);
void on_ctrl_break();
void start_program(int argc, char* argv[]);   // the start-up sequence
[[noreturn]] void run_main_loop();
void map_window_from_setup(double aspect);  // setup's map fields -> the window
void map_window_to_setup();                 // the window -> setup's map fields
