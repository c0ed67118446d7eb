// Numbers in text as the DOS C library converted them: the command line's
// option values and the lines of the setup files are read with these.
#pragma once
#include <cstdint>

namespace pc {

// The leading decimal real of `text`: blanks, an optional sign, digits with
// at most one point, an optional exponent. No digits give 0; hexadecimal,
// "inf" and "nan" are not numbers here (they give 0 too). A value too large
// for a double gives the largest finite one of its sign, never an infinity.
// When `end` is given it receives the first character after the number, or
// `text` itself when no number was there (so a caller can tell 0 from nothing).
double decimal_real(const char* text, const char** end = nullptr);

// The leading decimal integer of `text` (blanks, an optional sign, digits; no
// digits give 0), held to the range of 16 bits so that a huge number stays
// huge instead of wrapping round to a small or negative one.
int16_t decimal_int16(const char* text);

}  // namespace pc
