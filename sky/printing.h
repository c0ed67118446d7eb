// Printing the graphics screen on an Epson 9-pin dot-matrix printer (ESC/P
// double-density bit images), turned a quarter turn, brighter colours struck
// more often, red hints left out; Esc stops it between print lines.
#pragma once
#include <cstdint>

// `display` names the picture ("Horizon") in the print job's title; each print
// line is struck `passes` times (the -P option). `hint`, when given, stands
// in the first slot of the status hints while the job runs. A print that
// finished then says for a few seconds, or until a key, where the page went.
void print_screen(const char* display, int passes, const char* hint = nullptr);
int16_t printer_ready();                     // 0 answered, -1 the user gave up with Esc
