// The one emulated screen, and what happens when graphics open and close.
#include "platform/screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/mouse_model.h"
#include "platform/console.h"
#include "platform/graphics_state.h"
#include "platform/pc_system.h"
#include "platform/platform_settings.h"
#include "platform/screen_dump.h"

namespace pc {

const uint8_t EGA_PALETTE[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

namespace {

EmulatedScreen* make_screen() {
    auto* s = new EmulatedScreen;
    std::memset(s->chars, ' ', sizeof s->chars);
    std::memset(s->attrs, 0x07, sizeof s->attrs);
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) s->palette[i][c] = EGA_PALETTE[i][c];
    return s;
}

int close_dumps = 0;

}  // namespace

EmulatedScreen& screen() {
    static EmulatedScreen* s = make_screen();
    return *s;
}

void mark_screen_changed() { ++screen().generation; }

void reset_screen() {
    EmulatedScreen* fresh = make_screen();
    fresh->generation = screen().generation + 1;
    screen() = std::move(*fresh);
    delete fresh;
    close_dumps = 0;
    reset_console();
    gfx::state() = gfx::State{};
}

void on_graphics_opened() {
    EmulatedScreen& s = screen();
    s.graphics = true;
    trace("graphics " + std::to_string(s.width) + "x" + std::to_string(s.height) + "x" +
          std::to_string(s.colour_count) + " " + s.mode_name);
    mouse_mode_changed();
    mark_screen_changed();
}

void on_graphics_closing() {
    const std::string& prefix = platform_settings().dump_close;
    if (prefix.empty() || !screen().graphics) return;
    std::string why;
    std::string path = screens_folder() + prefix + std::to_string(++close_dumps) + ".png";
    if (!write_png_dump(path, why)) {
        std::fprintf(stderr, "telura: %s\n", why.c_str());
        host_stop(HostStop::DumpFailed, 255);
    }
}

void on_graphics_closed() {
    // Back in the 80 x 25 text mode: as after setting the mode, the text
    // screen is blank with the cursor at the top left in its default shape.
    EmulatedScreen& s = screen();
    s.graphics = false;
    std::memset(s.chars, ' ', sizeof s.chars);
    std::memset(s.attrs, 0x07, sizeof s.attrs);
    s.cursor_col = s.cursor_row = 0;
    s.cursor_start = 6;
    s.cursor_end = 7;
    trace("text");
    mouse_mode_changed();
    mark_screen_changed();
}

}  // namespace pc
