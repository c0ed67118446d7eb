// Opening the program's data and setup files for reading.
#pragma once
#include <cstdio>

namespace pc {

// Opens `path` for reading (`mode` "r" or "rb") when it is a regular file, or
// a link to one. Anything else (a folder, a FIFO, a device) counts as missing:
// nullptr, as for a file that does not exist. Opening never blocks, so a FIFO
// with no writer cannot stop the program.
std::FILE* open_regular_file(const char* path, const char* mode);

}  // namespace pc
