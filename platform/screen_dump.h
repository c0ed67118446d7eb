// Inside the platform layer: writing the screen to files in TELURA_SCREENS.
#pragma once
#include <string>

namespace pc {

// Text mode: NAME.txt (25 lines of 80 UTF-8 characters) and NAME.attr (25
// lines of 160 lowercase hex digits); graphics: NAME.png, 8-bit indexed.
bool dump_screen(const std::string& name, std::string& why);
bool write_text_dump(const std::string& base_path, std::string& why);
bool write_png_dump(const std::string& path, std::string& why);
// The folder of dumps: TELURA_SCREENS, or the current directory.
std::string screens_folder();

}  // namespace pc
