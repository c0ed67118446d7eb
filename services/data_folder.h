// The data folder of the run: where the star, comet and setup files are.
#pragma once
#include <string>

extern std::string program_dir;      // always ending in '/'
// The folder of the setup files, ending in '/': program_dir when the data
// came from TELURA or the current folder, else the user's configuration
// folder, which a save makes when it is missing (setup_dir_made_on_save).
extern std::string setup_dir;
extern bool setup_dir_made_on_save;
