#include "services/data_folder.h"

std::string program_dir;
std::string setup_dir;
bool setup_dir_made_on_save = false;
