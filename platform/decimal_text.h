// Numbers in the program's text files and options, read as the PC's C
// library read them: decimal only. Leading blanks, an optional sign, digits
// with at most one point, an optional exponent. "inf", "nan" and hexadecimal
// forms are no numbers; a number too large for a double gives the largest
// double of its sign, so the value is always finite.
#pragma once

namespace pc {

// The number at the start of `text` (0 when there is none). When `end` is
// given it receives the first character after the number, or `text` itself
// when no number was there (so a caller can tell 0 from nothing).
double read_decimal(const char* text, const char** end = nullptr);

}  // namespace pc
