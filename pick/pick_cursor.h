// The one arrow cursor of pick mode and find: an 8 x 8 cell drawn by OR over
// the picture, with the cell it covers saved while it is shown.
#pragma once
#include <cstdint>

struct PickCursor {
    int16_t x = 0, y = 0;        // top-left corner of the cell, kept between uses
    bool shown = false;
    uint8_t* image = nullptr;    // the arrow as a graphics image
    uint8_t* under = nullptr;    // what the shown cursor covers
};
extern PickCursor pick_cursor;

int16_t pick_cursor_create();    // once, graphics open: 0, or -1 without memory
void pick_cursor_show();
void pick_cursor_hide();
void pick_cursor_position(int16_t& x, int16_t& y);
void pick_cursor_place(int16_t x, int16_t y);   // clamped to the screen
void pick_cursor_move(int16_t dx, int16_t dy);  // wraps at the edges
