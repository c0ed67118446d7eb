// The data folder of the run: where the star, comet and setup files are.
#pragma once
#include <string>

extern std::string program_dir;      // always ending in '/'
