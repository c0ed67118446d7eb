#include "menus/menu_windows.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/console.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/program_exit.h"

namespace {

const int SHADOW = DARK_GREY;

[[noreturn]] void window_failure(const char* message) {
    std::fputs(message, stderr);
    std::fflush(stderr);
    cursor_show(true);
    exit_program(-1);
}

void put_at(int x, int y, int ch) {
    pc::gotoxy(x, y);
    pc::putch(ch);
}

}  // namespace

void draw_single_box(int left, int top, int right, int bottom) {
    for (int x = left; x <= right; ++x) {
        const int corner_top = x == left ? 218 : x == right ? 191 : 196;
        const int corner_bottom = x == left ? 192 : x == right ? 217 : 196;
        put_at(x, top, corner_top);
        put_at(x, bottom, corner_bottom);
    }
    for (int y = top + 1; y < bottom; ++y) {
        put_at(left, y, 179);
        put_at(right, y, 179);
    }
}

MenuWindow open_menu_window(const MenuSetup& settings, int left, int top, int right, int bottom,
                            const char* title) {
    const int save_left = left - 2, save_right = right, save_top = top, save_bottom = bottom + 1;
    const int width = save_right - save_left + 1, height = save_bottom - save_top + 1;
    MenuWindow block = new (std::nothrow) uint8_t[width * height * 2 + 4];
    if (!block) window_failure("\nInternal Error on memory request for menu window\n");
    block[0] = static_cast<uint8_t>(save_left);
    block[1] = static_cast<uint8_t>(save_top);
    block[2] = static_cast<uint8_t>(save_right);
    block[3] = static_cast<uint8_t>(save_bottom);
    if (save_left < 1 || save_top < 1 || save_right > 80 || save_bottom > 25) {
        delete[] block;
        window_failure("\nError saving screen memory for menu window \n");
    }
    pc::gettext(save_left, save_top, save_right, save_bottom, block + 4);

    // The shadow keeps the characters under it and turns them dark grey on black.
    pc::window(1, 1, 80, 25);
    auto shade = [](int x, int y) {
        const int ch = pc::char_at(x, y);
        pc::textattr(SHADOW);
        put_at(x, y, ch);
    };
    for (int y = top + 1; y <= bottom + 1; ++y) {
        shade(left - 2, y);
        shade(left - 1, y);
    }
    for (int y = bottom; y <= bottom + 1; ++y)
        for (int x = left - 1; x <= right - 2; ++x) shade(x, y);

    if (settings.reverse_submenus) {
        pc::textbackground(LIGHT_GREY);
        pc::textcolor(settings.menu_background);
    } else {
        pc::textbackground(settings.menu_background);
        pc::textcolor(WHITE);
    }
    draw_single_box(left, top, right - 1, bottom);
    if (title && *title) center_text(left + 1, right - 2, title, bottom);
    pc::window(left + 1, top + 1, right - 2, bottom - 1);
    pc::clrscr();
    return block;
}

void close_menu_window(const MenuSetup& settings, MenuWindow window) {
    if (!window) window_failure("\nInternal error restoring menu window\n");
    pc::window(1, 1, 80, 25);
    pc::puttext(window[0], window[1], window[2], window[3], window + 4);
    pc::textbackground(settings.menu_background);
    pc::textcolor(WHITE);
    delete[] window;
}
