#include "pick/pick_cursor.h"

#include <cstdlib>

#include "platform/graphics_device.h"
#include "services/colours.h"
#include "sky/graphics_layer.h"

PickCursor pick_cursor;

namespace {
constexpr int CELL = 8;
constexpr int16_t ARROW_COLOUR = WHITE;

bool ready() { return pick_cursor.image && pick_cursor.under; }

// The cursor lives in screen coordinates whatever viewport a caller has set.
class FullScreen {
public:
    FullScreen() {
        pc::gr_get_viewport(left_, top_, right_, bottom_, clip_);
        pc::gr_set_viewport(0, 0, graphics.max_x, graphics.max_y, true);
    }
    ~FullScreen() { pc::gr_set_viewport(left_, top_, right_, bottom_, clip_); }

private:
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool clip_ = true;
};

bool arrow_pixel(int dx, int dy) {
    return (dx >= 1 && dy >= 1 && dx + dy <= 6) || (dx == dy && dx >= 1 && dx <= 6);
}

int16_t highest_x() { return static_cast<int16_t>(graphics.max_x - (CELL - 1)); }
int16_t highest_y() { return static_cast<int16_t>(graphics.max_y - (CELL - 1)); }

void draw_at(int16_t x, int16_t y) {
    pc::gr_get_image(x, y, x + CELL - 1, y + CELL - 1, pick_cursor.under);
    pc::gr_put_image(x, y, pick_cursor.image, pc::OR_PUT);
}

void erase_at(int16_t x, int16_t y) { pc::gr_put_image(x, y, pick_cursor.under, pc::COPY_PUT); }

void go_to(int16_t x, int16_t y) {
    FullScreen full;
    if (pick_cursor.shown) erase_at(pick_cursor.x, pick_cursor.y);
    pick_cursor.x = x;
    pick_cursor.y = y;
    if (pick_cursor.shown) draw_at(x, y);
}
}  // namespace

int16_t pick_cursor_create() {
    std::free(pick_cursor.image);
    std::free(pick_cursor.under);
    pick_cursor = PickCursor{};
    size_t size = pc::gr_image_size(0, 0, CELL - 1, CELL - 1);
    if (size == 0) return -1;
    pick_cursor.image = static_cast<uint8_t*>(std::malloc(size));
    pick_cursor.under = static_cast<uint8_t*>(std::malloc(size));
    if (!ready()) {
        std::free(pick_cursor.image);
        std::free(pick_cursor.under);
        pick_cursor.image = pick_cursor.under = nullptr;
        return -1;
    }
    FullScreen full;
    // Draw the arrow in the corner cell, take it as the image, put the cell back.
    pc::gr_get_image(0, 0, CELL - 1, CELL - 1, pick_cursor.under);
    for (int dy = 0; dy < CELL; ++dy)
        for (int dx = 0; dx < CELL; ++dx)
            pc::gr_put_pixel(dx, dy, arrow_pixel(dx, dy) ? map_colour(ARROW_COLOUR) : 0);
    pc::gr_get_image(0, 0, CELL - 1, CELL - 1, pick_cursor.image);
    pc::gr_put_image(0, 0, pick_cursor.under, pc::COPY_PUT);
    return 0;
}

void pick_cursor_show() {
    if (!ready() || pick_cursor.shown) return;
    FullScreen full;
    draw_at(pick_cursor.x, pick_cursor.y);
    pick_cursor.shown = true;
}

void pick_cursor_hide() {
    if (!ready() || !pick_cursor.shown) return;
    FullScreen full;
    erase_at(pick_cursor.x, pick_cursor.y);
    pick_cursor.shown = false;
}

void pick_cursor_position(int16_t& x, int16_t& y) {
    x = pick_cursor.x;
    y = pick_cursor.y;
}

void pick_cursor_place(int16_t x, int16_t y) {
    if (!ready()) return;
    if (x < 0) x = 0;
    if (x > highest_x()) x = highest_x();
    if (y < 0) y = 0;
    if (y > highest_y()) y = highest_y();
    go_to(x, y);
}

void pick_cursor_move(int16_t dx, int16_t dy) {
    if (!ready()) return;
    int x = pick_cursor.x + dx, y = pick_cursor.y + dy;
    if (x < 0) x = highest_x();
    else if (x > highest_x()) x = 0;
    if (y < 0) y = highest_y();
    else if (y > highest_y()) y = 0;
    go_to(static_cast<int16_t>(x), static_cast<int16_t>(y));
}
