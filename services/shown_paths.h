// A path as the PC screen can show it: code page 437 characters in a given
// number of columns. The file is still opened by its real name; this is
// only what the user reads.
#pragma once
#include <string>

// The UTF-8 `path` in code page 437 bytes: each character as itself where
// the code page has it (accented Latin letters included), any other
// character, control code or malformed byte as '?'. When longer than
// `columns` it is shortened from the left, whole folders at a time, to
// ".../folder/file", so that the file name and its folder stay; only when
// even those do not fit is the start of the folder cut too ("...der/file").
std::string shown_path(const std::string& path, int columns);
