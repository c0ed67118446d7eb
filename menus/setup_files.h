// Setup files NAME.mnu in the data directory: 31 text lines of settings, a
// 32nd with the sign of the Sky Map centre's declination (-1 or 1), a 33rd
// with the daylight-saving rule (0 U.S., 1 European, 2 Australian, 3 none)
// and a 34th with the name of a zone of the time zone database (empty: the
// whole-hour zone of line 5). Every reader takes the first 31 lines and
// leaves the later ones it does not know; a file without the 32nd keeps the
// sign, one without the 33rd and 34th means the U.S. rule and the whole-hour zone.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include "menus/menu_setup.h"
#include "platform/file_replacement.h"

// The folder of the setup files, ending in '/': the data folder when the
// data came from TELURA or the current folder, else the user's configuration
// folder, which the first save makes when it is missing (made_on_save).
struct SetupFolder {
    std::string path;
    bool made_on_save = false;
};
// The setup file of the settings' setup_name in the folder: NAME.mnu.
std::string setup_file_path(const SetupFolder& folder, const MenuSetup& settings);

constexpr int SETUP_FILE_LINES = 31;     // lines a file must have
constexpr int SETUP_SIGN_LINE = 32;      // the sign of map_dec_degrees and map_dec_minutes
constexpr int SETUP_RULE_LINE = 33;      // dst_rule
constexpr int SETUP_ZONE_LINE = 34;      // zone_name
constexpr int SETUP_LAST_LINE = SETUP_ZONE_LINE;
constexpr int SETUP_LINE_MAX = 79;       // characters kept of one line

// The Menu Save dialog, in its menu window: settings.setup_name may change.
void save_setup_file(MenuSetup& settings, const SetupFolder& folder);
// The Restore dialog (quiet at start-up): the file's lines into the settings.
void restore_setup_file(MenuSetup& settings, const SetupFolder& folder, bool quiet);
// One line into destination (size bytes) of the file at `path`; at the end of
// the file reports the changed format and ends the program.
void read_setup_line(std::FILE* file, char* destination, std::size_t size, const std::string& path);

// The file itself, without dialogs.
bool read_text_line(std::FILE* file, char* destination, std::size_t size);   // false at the end
int read_setup_lines(std::FILE* file, MenuSetup& s, char* comment, std::size_t size);  // lines read, <= 34
int write_setup_lines(std::FILE* file, const MenuSetup& s, const char* comment);      // 0 or -1
// Replaces `path` whole (pc::replace_file: the temporary file `path`.tmp
// renamed over it once all lines are written, saves of one folder taking
// turns, `waiting` told when the turn is long in coming); 0, or -1 with errno
// set and the old file left as it was (EWOULDBLOCK: another save kept the
// folder). A symbolic link is written through: the file it names is
// replaced, the link stays.
int write_setup_file(const std::string& path, const MenuSetup& s, const char* comment,
                     const pc::FolderWaitHook& waiting = {});
