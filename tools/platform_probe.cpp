// A small program on the emulated PC, to try the platform layer from the
// outside before the planetarium runs on it: a text screen with colours,
// blinking, a scrolling window and a saved and restored rectangle; the codes
// of the keys read; a graphics screen with a few shapes; the mouse's chords
// and presses; the printer, the clock, the speaker and the command shell.
//
//   platform_probe            the text screen; keys as below
//   platform_probe wait-text  the text screen, then waits for one key
//   platform_probe wait-graphics  the graphics screen, then waits for one key
//
// Keys on the text screen: g graphics (any key returns), m mouse (Esc
// returns), p print a line, c clock, b beep, s command shell, f frame loop
// (any key stops it), q or Esc end (status 0). Ctrl-Break ends with status 4.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/mouse_driver.h"
#include "platform/pc_system.h"
#include "shell/environment.h"

namespace {

int key_row = 0;

void on_break() {
    pc::textattr(0x8C);
    pc::gotoxy(30, 12);
    pc::cputs("Ctrl-Break reached");
    pc::exit(4);
}

void frame(int left, int top, int right, int bottom, int attr) {
    pc::textattr(attr);
    pc::gotoxy(left, top);
    pc::putch(0xC9);
    for (int x = left + 1; x < right; ++x) pc::putch(0xCD);
    pc::putch(0xBB);
    for (int y = top + 1; y < bottom; ++y) {
        pc::gotoxy(left, y);
        pc::putch(0xBA);
        pc::gotoxy(right, y);
        pc::putch(0xBA);
    }
    pc::gotoxy(left, bottom);
    pc::putch(0xC8);
    for (int x = left + 1; x < right; ++x) pc::putch(0xCD);
    // Written as a cell: output into the screen's last cell would scroll it.
    uint8_t corner[2] = {0xBC, static_cast<uint8_t>(attr)};
    pc::puttext(right, bottom, right, bottom, corner);
}

void draw_text_screen() {
    pc::text_mode();
    pc::textattr(0x1F);                              // white on blue
    pc::clrscr();
    frame(1, 1, 80, 25, 0x1E);
    pc::textattr(0x1E);
    pc::gotoxy(30, 2);
    pc::cputs("Platform probe");
    pc::textattr(0x8C);                              // blinking light red on black
    pc::gotoxy(5, 4);
    pc::cputs("BLINK");
    pc::textattr(0x2F);
    pc::gotoxy(5, 6);
    pc::cprintf("%s %d\370", "Degrees:", 42);

    // A window that scrolls: seven lines into four rows.
    pc::window(5, 8, 24, 11);
    pc::textattr(0x70);
    pc::clrscr();
    for (int i = 1; i <= 7; ++i) pc::cprintf("line %d\r\n", i);
    pc::window(1, 1, 80, 25);

    // Save a rectangle, cover it, put it back.
    std::vector<uint8_t> saved(pc::text_buffer_size(40, 4, 60, 6));
    pc::gettext(40, 4, 60, 6, saved.data());
    pc::textattr(0x4F);
    pc::gotoxy(40, 4);
    pc::cputs("SAVED AND RESTORED");
    std::vector<uint8_t> keep(pc::text_buffer_size(40, 4, 60, 6));
    pc::gettext(40, 4, 60, 6, keep.data());
    pc::puttext(40, 4, 60, 6, saved.data());
    pc::puttext(40, 8, 60, 10, keep.data());         // the covered copy, shown lower

    // Standard output: \n is \r\n, tabs to stops of 8.
    pc::window(30, 14, 79, 17);
    pc::textattr(0x1F);
    pc::out_printf("stdout\tone\nstdout\ttwo\n");
    pc::window(1, 1, 80, 25);
    pc::textattr(0x1F);
    pc::gotoxy(3, 20);
    pc::cputs("keys:");
    key_row = 20;
    int start, end;
    pc::get_cursor_shape(start, end);
    pc::gotoxy(3, 22);
    pc::cprintf("cursor %d..%d", start, end);
    pc::gotoxy(9, 20);
}

void show_key_code(int code) {
    static int col = 9;
    if (col > 74) col = 9;
    pc::textattr(0x1F);
    pc::gotoxy(col, key_row);
    col += pc::cprintf("%d ", code);
}

void draw_graphics_screen() {
    int driver = pc::GR_VGA, mode = 2;
    pc::gr_open(driver, mode, "");
    if (pc::gr_result() != pc::GR_OK) {
        std::fprintf(stderr, "platform_probe: graphics did not open\n");
        pc::exit(255);
    }
    pc::gr_set_rgb_palette(14, 10, 20, 30);
    pc::gr_set_colour(15);
    pc::gr_rectangle(10, 10, 629, 469);
    pc::gr_set_fill_style(pc::SOLID_FILL, 4);
    pc::gr_bar(100, 100, 199, 149);
    pc::gr_set_colour(14);
    pc::gr_line(0, 479, 639, 0);
    pc::gr_set_colour(10);
    pc::gr_circle(400, 240, 60);
    pc::gr_put_pixel(320, 20, 9);
    pc::gr_set_colour(11);
    pc::gr_out_text_xy(100, 200, "Platform probe");
}

void graphics_until_key() {
    draw_graphics_screen();
    int buttons;
    if (pc::mouse_reset(buttons)) pc::mouse_show();
    if (pc::getch() == 0) pc::getch();
    pc::gr_close();
}

// The chord loop: the buttons held during one press, once all are up.
int chord() {
    int count, x, y, flags = 0;
    for (;;) {
        if (pc::mouse_press_info(0, count, x, y) & 1) flags |= 1;
        if (pc::mouse_press_info(1, count, x, y) & 2) flags |= 2;
        flags |= pc::mouse_press_info(2, count, x, y) & 4;
        if (!(pc::mouse_press_info(0, count, x, y) & 1) && !(pc::mouse_press_info(1, count, x, y) & 2) &&
            !(pc::mouse_press_info(2, count, x, y) & 4))
            return flags;
    }
}

void mouse_screen() {
    int buttons;
    pc::textattr(0x1F);
    pc::gotoxy(3, 23);
    if (!pc::mouse_reset(buttons)) {
        pc::cputs("no mouse");
        return;
    }
    pc::mouse_show();
    pc::cprintf("mouse %d buttons:", buttons);
    int col = 23;
    for (;;) {
        int c = chord();
        if (c) {
            int x, y;
            pc::mouse_position(x, y);
            int dx, dy;
            pc::mouse_motion(dx, dy);
            pc::gotoxy(col, 23);
            col += pc::cprintf("%d@%d,%d ", c, x, y);
            continue;
        }
        if (pc::kbhit()) {
            int k = pc::getch();
            if (k == 0) pc::getch();
            if (k == 27) break;
            continue;
        }
        pc::idle();
    }
    pc::mouse_hide();
}

void frame_loop() {
    for (long n = 1;; ++n) {
        pc::textattr(0x1F);
        pc::gotoxy(50, 22);
        pc::cprintf("frame %ld", n);
        pc::frame_end();
        if (pc::kbhit()) {
            if (pc::getch() == 0) pc::getch();
            return;
        }
    }
}

void print_line() {
    const char* text = "probe printer line\r\n";
    pc::printer_begin_job("TELURA probe");
    bool ok = true;
    for (const char* p = text; *p && ok; ++p) ok = pc::printer_put_byte(static_cast<uint8_t>(*p));
    pc::printer_end_job();
    pc::textattr(0x1F);
    pc::gotoxy(50, 20);
    pc::cputs(ok ? "printed     " : "printer time-out");
}

void show_clock() {
    // The planetarium empties TZ for its run; the wall clock stays the user's.
    setenv("TZ", "", 1);
    pc::WallClock c = pc::wall_clock();
    pc::textattr(0x1F);
    pc::gotoxy(50, 21);
    pc::cprintf("%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

void beep() {
    for (int hz : {1046, 1318, 1568}) {
        pc::sound(hz);
        pc::delay_ms(25);
    }
    pc::nosound();
}

void command_shell() {
    std::string why;
    pc::textattr(0x07);
    pc::clrscr();
    pc::out_printf("Type exit to return\n\n");
    bool ok = pc::run_shell(pc::command_interpreter(), why);
    draw_text_screen();
    if (!ok) {
        pc::gotoxy(3, 23);
        pc::cputs(why.substr(0, 76).c_str());
    }
}

}  // namespace

int probe(int argc, char** argv) {
    if (std::string start_why; !start_pc_from_environment(start_why)) {
        std::fprintf(stderr, "platform_probe: %s\n", start_why.c_str());
        pc::exit(255);   // as the program: the trace, when open, says so
    }
    pc::set_break_handler(on_break);
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "wait-graphics") {
        graphics_until_key();
        pc::exit(0);
    }
    draw_text_screen();
    if (what == "wait-text") {
        pc::getch();
        pc::exit(0);
    }
    for (;;) {
        int k = pc::getch();
        show_key_code(k);
        if (k == 0) {
            show_key_code(pc::getch());
            continue;
        }
        switch (k) {
            case 'g':
                graphics_until_key();
                draw_text_screen();
                break;
            case 'm': mouse_screen(); break;
            case 'p': print_line(); break;
            case 'c': show_clock(); break;
            case 'b': beep(); break;
            case 's': command_shell(); break;
            case 'f': frame_loop(); break;
            case 'q':
            case 27: pc::exit(0);
            default: break;
        }
    }
}

int main(int argc, char** argv) {
    try {
        return probe(argc, argv);
    } catch (const pc::RunEnd& end) {
        return end.status;
    }
}
