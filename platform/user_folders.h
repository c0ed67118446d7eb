// Inside the platform layer: the user's own folders on the desktop, and
// paths written for the user to read.
#pragma once
#include <string>

namespace pc {

// What `xdg-user-dir NAME` prints (NAME: PICTURES, DOCUMENTS, VIDEOS, ...),
// without the line end; empty when the tool is missing or prints nothing.
std::string xdg_user_dir(const char* name);

// `path` with the home folder `home` written as "~" ("~/Pictures/a.png");
// any other path as it is.
std::string home_shortened(const std::string& path, const char* home);
std::string home_shortened(const std::string& path);    // home from HOME

}  // namespace pc
