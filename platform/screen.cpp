// The one emulated screen.
#include "platform/screen.h"

#include <cstring>

#include "platform/graphics_state.h"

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
    gfx::state() = gfx::State{};
}

}  // namespace pc
