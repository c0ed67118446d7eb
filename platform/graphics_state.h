// Inside the graphics device: the open mode, the drawing state and the pixel
// helpers shared by the mode, drawing and text modules.
#pragma once
#include <cstdint>

namespace pc::gfx {

struct ModeInfo {
    int driver, mode;             // driver number (user drivers: GR_USER_DRIVER + slot)
    int width, height;
    int max_colour, palette_size;
    int x_aspect, y_aspect;       // pixels as shown on a 4:3 picture
    const char* name;
};

struct State {
    bool open = false;
    ModeInfo info{};
    int last_error = 0;
    int vp_left = 0, vp_top = 0, vp_right = 0, vp_bottom = 0;   // screen coordinates
    bool vp_clip = true;
    int colour = 0, write_mode = 0, fill_pattern = 1, fill_colour = 0;
    int h_justify = 0, v_justify = 2;
    int font = 0, direction = 0, char_size = 1;
    int mult_x = 1, div_x = 1, mult_y = 1, div_y = 1;
    int close_dumps = 0;          // TELURA_DUMP_CLOSE dumps made this run
};

State& state();
void set_error(int code);
bool require_open();          // false (and the error "not opened") when graphics are closed
int mask_colour(int c);       // to the open mode's colour numbers

struct Clip { int left, top, right, bottom; };   // inclusive, screen coordinates
Clip clip_rect();             // the viewport when clipping, else the screen

// Viewport-relative pixel writes, clipped; op is a WriteMode.
void plot(int x, int y, int colour, int op);
uint8_t read_pixel(int x, int y);                 // viewport-relative; 0 off the screen
void line_pixels(int x1, int y1, int x2, int y2, int colour, int op);

}  // namespace pc::gfx
