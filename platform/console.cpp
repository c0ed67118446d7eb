// The text console: a window on the 80 x 25 screen, the text attribute, the
// cursor, output that wraps and scrolls inside the window, rectangles saved
// and restored with their attributes, the cursor shape, and the keyboard.
#include "platform/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/screen.h"

namespace pc {

namespace {

const int COLS = 80, ROWS = 25;

struct Console {
    int left = 0, top = 0, right = COLS - 1, bottom = ROWS - 1;   // window, absolute 0-based
    int attr = 0x07;
};

Console con;

void scroll_up() {
    EmulatedScreen& s = screen();
    int width = con.right - con.left + 1;
    for (int r = con.top; r < con.bottom; ++r) {
        std::memmove(&s.chars[r][con.left], &s.chars[r + 1][con.left], width);
        std::memmove(&s.attrs[r][con.left], &s.attrs[r + 1][con.left], width);
    }
    std::memset(&s.chars[con.bottom][con.left], ' ', width);
    std::memset(&s.attrs[con.bottom][con.left], con.attr, width);
}

void line_feed() {
    EmulatedScreen& s = screen();
    if (s.cursor_row < con.bottom) ++s.cursor_row;
    else scroll_up();
}

// The cursor may have been left outside the window (a new window, a mode
// change): output starts from its nearest cell inside.
void keep_cursor_inside() {
    EmulatedScreen& s = screen();
    s.cursor_col = std::clamp(s.cursor_col, con.left, con.right);
    s.cursor_row = std::clamp(s.cursor_row, con.top, con.bottom);
}

void put_one(int ch, bool expand_tabs) {
    EmulatedScreen& s = screen();
    switch (ch) {
        case '\a': return;
        case '\b':
            if (s.cursor_col > con.left) --s.cursor_col;
            return;
        case '\n': line_feed(); return;
        case '\r': s.cursor_col = con.left; return;
        case '\t':
            if (expand_tabs) {
                do put_one(' ', false);
                while ((s.cursor_col - con.left) % 8 != 0);
                return;
            }
            break;
        default: break;
    }
    s.chars[s.cursor_row][s.cursor_col] = static_cast<uint8_t>(ch);
    s.attrs[s.cursor_row][s.cursor_col] = static_cast<uint8_t>(con.attr);
    if (++s.cursor_col > con.right) {
        s.cursor_col = con.left;
        line_feed();
    }
}

// `standard_output`: \n becomes \r\n and tabs go to the next stop of 8, as
// the C library and the system's console wrote the program's output.
void write_text(const char* text, size_t length, bool standard_output) {
    keep_cursor_inside();
    for (size_t i = 0; i < length; ++i) {
        int ch = static_cast<unsigned char>(text[i]);
        if (standard_output && ch == '\n') put_one('\r', false);
        put_one(ch, standard_output);
    }
    mark_screen_changed();
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&big[0], big.size(), fmt, args);
    big.resize(static_cast<size_t>(n));
    return big;
}

bool valid_rect(int left, int top, int right, int bottom) {
    return left >= 1 && top >= 1 && right <= COLS && bottom <= ROWS && left <= right && top <= bottom;
}

}  // namespace

void reset_console() { con = Console{}; }

void text_mode() {
    EmulatedScreen& s = screen();
    con = Console{};
    std::memset(s.chars, ' ', sizeof s.chars);
    std::memset(s.attrs, con.attr, sizeof s.attrs);
    s.cursor_col = s.cursor_row = 0;
    s.cursor_start = 6;
    s.cursor_end = 7;
    if (!s.graphics) mouse_mode_changed();
    mark_screen_changed();
}

void window(int left, int top, int right, int bottom) {
    if (!valid_rect(left, top, right, bottom)) return;
    con.left = left - 1;
    con.top = top - 1;
    con.right = right - 1;
    con.bottom = bottom - 1;
    gotoxy(1, 1);
}

int window_width() { return con.right - con.left + 1; }

void gotoxy(int x, int y) {
    int col = con.left + x - 1, row = con.top + y - 1;
    if (x < 1 || y < 1 || col > con.right || row > con.bottom) return;
    screen().cursor_col = col;
    screen().cursor_row = row;
    mark_screen_changed();
}

int wherex() { return screen().cursor_col - con.left + 1; }
int wherey() { return screen().cursor_row - con.top + 1; }

void textcolor(int colour) { con.attr = (con.attr & 0x70) | (colour & 0x8F); }
void textbackground(int colour) { con.attr = (con.attr & 0x8F) | ((colour & 0x07) << 4); }
void textattr(int attr) { con.attr = attr & 0xFF; }
int gettextattr() { return con.attr; }

void putch(int ch) {
    char c = static_cast<char>(ch);
    write_text(&c, 1, false);
}

void cputs(const char* text) {
    if (text) write_text(text, std::strlen(text), false);
}

int cprintf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    write_text(text.data(), text.size(), false);
    return static_cast<int>(text.size());
}

int out_printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    write_text(text.data(), text.size(), true);
    return static_cast<int>(text.size());
}

void out_puts(const char* text) {
    if (text) write_text(text, std::strlen(text), true);
}

void clrscr() {
    EmulatedScreen& s = screen();
    for (int r = con.top; r <= con.bottom; ++r) {
        std::memset(&s.chars[r][con.left], ' ', con.right - con.left + 1);
        std::memset(&s.attrs[r][con.left], con.attr, con.right - con.left + 1);
    }
    s.cursor_col = con.left;
    s.cursor_row = con.top;
    mark_screen_changed();
}

void clreol() {
    EmulatedScreen& s = screen();
    keep_cursor_inside();
    int n = con.right - s.cursor_col + 1;
    std::memset(&s.chars[s.cursor_row][s.cursor_col], ' ', n);
    std::memset(&s.attrs[s.cursor_row][s.cursor_col], con.attr, n);
    mark_screen_changed();
}

int text_buffer_size(int left, int top, int right, int bottom) {
    if (!valid_rect(left, top, right, bottom)) return 0;
    return (right - left + 1) * (bottom - top + 1) * 2;
}

void gettext(int left, int top, int right, int bottom, uint8_t* buffer) {
    if (!buffer || !valid_rect(left, top, right, bottom)) return;
    const EmulatedScreen& s = screen();
    for (int r = top - 1; r < bottom; ++r)
        for (int c = left - 1; c < right; ++c) {
            *buffer++ = s.chars[r][c];
            *buffer++ = s.attrs[r][c];
        }
}

void puttext(int left, int top, int right, int bottom, const uint8_t* buffer) {
    if (!buffer || !valid_rect(left, top, right, bottom)) return;
    EmulatedScreen& s = screen();
    for (int r = top - 1; r < bottom; ++r)
        for (int c = left - 1; c < right; ++c) {
            s.chars[r][c] = *buffer++;
            s.attrs[r][c] = *buffer++;
        }
    mark_screen_changed();
}

void get_cursor_shape(int& start, int& end) {
    start = screen().cursor_start;
    end = screen().cursor_end;
}

void set_cursor_shape(int start, int end) {
    screen().cursor_start = start & 0xFF;
    screen().cursor_end = end & 0xFF;
    mark_screen_changed();
}

uint8_t char_at(int x, int y) {
    if (x < 1 || y < 1 || x > COLS || y > ROWS) return 0;
    return screen().chars[y - 1][x - 1];
}

uint8_t attr_at(int x, int y) {
    if (x < 1 || y < 1 || x > COLS || y > ROWS) return 0;
    return screen().attrs[y - 1][x - 1];
}

bool kbhit() {
    ask_input(Ask::Test);
    return key_pending();
}

long input_tests_to_leave_out() {
    if (key_pending() || mouse_script_press_pending()) return 0;
    const long held = backend().tests_to_leave_out();
    return held > 0 ? held : take_test_credit();
}

int getch() {
    check_break();
    while (!key_pending()) {
        mouse_program_waits(true);
        ask_input(Ask::Wait);
    }
    return pop_key();
}

}  // namespace pc
