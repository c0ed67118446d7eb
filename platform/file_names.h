// Inside the platform layer: the names the host gives the files the PC
// writes (dumps, films).
#pragma once
#include <string>

namespace pc {

// A plain file name: letters, digits, '_', '-' and '.', not starting with
// '.' (dump names and the TELURA_DUMP_CLOSE prefix).
bool valid_dump_name(const std::string& name);
// A film's name: it ends in .mp4, .webm, .mkv or .gif (any case), the kind
// of film it asks for (TELURA_RECORD, the script's `record`).
bool valid_film_name(const std::string& name);

}  // namespace pc
