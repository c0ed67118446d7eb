// Setup files NAME.mnu in the data directory: 31 text lines of settings and a
// 32nd with the sign of the Sky Map centre's declination (-1 or 1). Every
// reader takes the first 31 lines; a file without the 32nd keeps the sign.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include "menus/menu_setup.h"

extern std::string setup_file_path;     // the setup file of the run

constexpr int SETUP_FILE_LINES = 31;     // lines a file must have
constexpr int SETUP_SIGN_LINE = 32;      // the sign of map_dec_degrees and map_dec_minutes
constexpr int SETUP_LINE_MAX = 79;       // characters kept of one line

// The Menu Save dialog, in its menu window: settings.setup_name may change.
void save_setup_file(MenuSetup& settings);
// The Restore dialog (quiet at start-up): the file's lines into the settings.
void restore_setup_file(MenuSetup& settings, bool quiet);
// One line into destination (size bytes); at the end of the file reports the
// changed format and ends the program.
void read_setup_line(std::FILE* file, char* destination, std::size_t size);

// The file itself, without dialogs.
bool read_text_line(std::FILE* file, char* destination, std::size_t size);   // false at the end
int read_setup_lines(std::FILE* file, MenuSetup& s, char* comment, std::size_t size);  // lines read, <= 32
int write_setup_lines(std::FILE* file, const MenuSetup& s, const char* comment);      // 0 or -1
// Writes the temporary file `path`.tmp and renames it over `path` once all
// lines are written; 0, or -1 with the old file left as it was. A symbolic
// link is written through: the file it names is replaced, the link stays.
int write_setup_file(const std::string& path, const MenuSetup& s, const char* comment);
