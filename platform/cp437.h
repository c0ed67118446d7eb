// Code page 437, the PC character set of the text screen, and Unicode.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

// The character each byte shows (0 shows as a blank, as on the PC screen).
extern const char32_t CP437_TO_UNICODE[256];
void append_cp437_as_utf8(std::string& out, uint8_t byte);
// Reads one UTF-8 character of `text` at `pos` (moving `pos` past it) and
// returns its code page 437 byte, or -1 when it has none or is malformed.
int utf8_to_cp437(const std::string& text, size_t& pos);

}  // namespace pc
