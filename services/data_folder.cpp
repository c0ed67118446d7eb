#include "services/data_folder.h"

std::string program_dir;
