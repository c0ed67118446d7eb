// The 80 x 25 colour text console and the keyboard, in the manner of a DOS C
// compiler's console library. Coordinates are 1-based, relative to the window.
#pragma once
#include <cstdint>

namespace pc {

void text_mode();                                   // 80x25 colour, window full, cleared
void reset_console();                               // window and colours as at power-on
void window(int left, int top, int right, int bottom);
void gotoxy(int x, int y);
int wherex();
int wherey();
int window_width();                                 // columns of the window
void textcolor(int colour);                         // 0..15, +128 blink
void textbackground(int colour);                    // 0..7
void textattr(int attr);                            // background << 4 | foreground (+128 blink)
int gettextattr();

// Console output: \n moves down a line keeping the column, \r returns to
// column 1, \a beeps nothing, \b moves left; scrolls inside the window.
void putch(int ch);
void cputs(const char* text);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Standard output in text mode: as cprintf but \n becomes \r\n.
int out_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void out_puts(const char* text);

void clrscr();                                      // clears the window
void clreol();                                      // clears to the end of the line in the window

// Save and restore a screen rectangle (absolute 1-based cells, inclusive),
// 2 bytes a cell: character then attribute, row by row.
int text_buffer_size(int left, int top, int right, int bottom);
void gettext(int left, int top, int right, int bottom, uint8_t* buffer);
void puttext(int left, int top, int right, int bottom, const uint8_t* buffer);

// Video BIOS cursor shape: scan lines; a start line with bit 5 set (0x20) hides it.
void get_cursor_shape(int& start, int& end);
void set_cursor_shape(int start, int end);

// Character and attribute of an absolute cell (1-based), for tests and the mouse pointer.
uint8_t char_at(int x, int y);
uint8_t attr_at(int x, int y);

// Keyboard: DOS codes; an extended key reads as 0, then its scan code.
bool kbhit();                                       // a test: never waits
// How many of its next key-ready tests and mouse queries between the objects
// of a frame (each object's test counting as one) a display loop may leave
// out, as they could find nothing: 0 while input is pending; without limit
// while a headless script is held by `frames` or `wait` (until the frame
// ends); in the window, the tests until its next look at the host (the test
// after them looks). Asked again when the count is used up; the frame's last
// test is always made.
long input_tests_to_leave_out();
int getch();                                        // a wait when no key is pending; no echo

}  // namespace pc
