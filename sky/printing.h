// Printing the graphics screen on an Epson 9-pin dot-matrix printer (ESC/P
// double-density bit images), turned a quarter turn, brighter colours struck
// more often, red hints left out; Esc stops it between print lines.
#pragma once
#include <cstdint>

// Each print line struck `passes` times (the -P option).
void print_screen(int passes);
int16_t printer_ready();                     // 0 answered, -1 the user gave up with Esc
