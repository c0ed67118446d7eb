// The one arrow cursor of pick mode and find: an 8 x 8 cell drawn by OR over
// the picture, with the cell it covers saved while it is shown.
#pragma once
#include <cstdint>

// The program keeps one for the run and hands it to pick mode and find.
struct PickCursor {
    int16_t x = 0, y = 0;        // top-left corner of the cell, kept between uses
    bool shown = false;
    uint8_t* image = nullptr;    // the arrow as a graphics image
    uint8_t* under = nullptr;    // what the shown cursor covers

    PickCursor() = default;
    PickCursor(const PickCursor&) = delete;
    PickCursor& operator=(const PickCursor&) = delete;
    ~PickCursor();
};

int16_t pick_cursor_create(PickCursor& cursor);   // once, graphics open: 0, or -1 without memory
void pick_cursor_show(PickCursor& cursor);
void pick_cursor_hide(PickCursor& cursor);
void pick_cursor_position(const PickCursor& cursor, int16_t& x, int16_t& y);
void pick_cursor_place(PickCursor& cursor, int16_t x, int16_t y);   // clamped to the screen
void pick_cursor_move(PickCursor& cursor, int16_t dx, int16_t dy);  // wraps at the edges
// The mouse driver's pointer kept on the arrow, inside the arrow's range, so
// that a pointer that reports where it stands (a tablet, a VNC viewer) moves
// the arrow to the place it points at; a mouse's motion is counted as before.
void pick_cursor_hold_mouse(const PickCursor& cursor);
void pick_cursor_release_mouse();   // the driver's range back to the whole screen
