// Inside the platform layer: the window's screenshot key. The emulated
// screen as it is now goes into an indexed PNG like a dump (graphics: the
// framebuffer with its palette; text: the 8 x 16 font picture), named
// telura-YYYYMMDD-HHMMSS.png by the user's local time, never overwriting.
// Films of the recording key are named and placed the same way.
#pragma once
#include <string>
#include <vector>

#include "platform/clocks.h"

namespace pc {

// The screens folder of the settings when set, else the first of the user's `desktop` folders
// (as `xdg-user-dir` names them) that exists, else the home folder, else
// the current folder. Ends in '/'.
std::string choose_user_folder(const char* screens, const std::vector<std::string>& desktop, const char* home);
std::string choose_screenshot_folder(const char* screens, const std::string& pictures, const char* home);
std::string screenshot_folder();                 // desktop folder: the pictures
std::string film_folder();                       // the videos, else the pictures

// telura-YYYYMMDD-HHMMSS.png, and for n >= 2 telura-YYYYMMDD-HHMMSS-n.png;
// the same with another `ending`.
std::string screenshot_file_name(const WallClock& time, int n, const std::string& ending = ".png");
// Creates the first free name of `time` in `folder`: its path, or empty
// with `why`.
std::string claim_screenshot_path(const std::string& folder, const WallClock& time, std::string& why,
                                  const std::string& ending = ".png");

// Writes the screen now; the path written, or empty with `why`.
std::string write_screenshot(std::string& why);

}  // namespace pc
