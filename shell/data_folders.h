// Where the catalogue and the setup files are: the folder named by TELURA,
// else the current folder when it holds a star file, else the catalogue that
// came with the program (installed beside it, or the checkout's data/ for a
// program run from its build tree). Setup files live beside a catalogue of
// TELURA or the current folder, and in the user's configuration folder when
// the catalogue is the program's own.
#pragma once
#include <string>
#include <vector>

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

// $XDG_CONFIG_HOME/telura/ (an absolute XDG_CONFIG_HOME only), else
// $HOME/.config/telura/, else that of the user's home in the password file.
std::string user_setup_folder();

// Whether `folder` (ending in '/') holds a star file that is a regular file.
bool holds_star_file(const std::string& folder);

// Chooses the folders. `telura` is the value of TELURA (null when it is not
// set) and `current` the current folder.
DataFolders choose_data_folders(const char* telura, const std::string& current);

// Makes `folder` and its missing parents (mode 0700 for new ones, as for the
// user's configuration). Returns false with errno set when it cannot.
bool make_folders(const std::string& folder);
