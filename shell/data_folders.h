// Where the catalogue and the setup files are: the folder named by TELURA,
// else the current folder when it holds a star file, else the catalogue that
// came with the program (installed beside it, or the checkout's data/ for a
// program run from its build tree). Setup files live beside a catalogue of
// TELURA or the current folder, and in the user's configuration folder when
// the catalogue is the program's own.
#pragma once
#include <string>
#include <vector>

struct Environment;

enum class DataSource { Variable, CurrentFolder, Catalogue };

struct DataFolders {
    std::string data_dir;                  // ends in '/'
    std::string setup_dir;                 // ends in '/'
    DataSource source = DataSource::Variable;
    bool star_file_found = false;
    std::vector<std::string> looked_in;    // the folders tried, in order
};

// The program's own catalogue folders, in the order they are tried, each
// ending in '/': for a program in its build tree the checkout's data/, else
// the share/telura/ beside the installed program and that of the prefix it
// was configured for.
std::vector<std::string> catalogue_folders();

// $XDG_CONFIG_HOME/telura/, else $HOME/.config/telura/, else that of the
// user's home in the password file (the environment holds absolute folders
// only).
std::string user_setup_folder(const Environment& environment);

// Whether `folder` (ending in '/') holds a star file the loader can open.
bool holds_star_file(const std::string& folder);

// Chooses the folders. `telura` is the value of TELURA (null when it is not
// set), `current` the current folder and `user_folder` the user's setup
// folder, for the program's own catalogue.
DataFolders choose_data_folders(const char* telura, const std::string& current,
                                const std::string& user_folder);

// The folders of this run: TELURA, the current folder, the own catalogue.
DataFolders find_data_folders(const Environment& environment);

// The line for the error output when no star file was found: the folders
// looked in.
std::string no_star_file_line(const DataFolders& folders);
