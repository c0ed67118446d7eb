#include "pick/pick_cursor.h"

#include <cstdlib>

#include "platform/graphics_device.h"
#include "services/colours.h"
#include "services/mouse_services.h"
#include "sky/graphics_layer.h"

namespace {
constexpr int CELL = 8;
constexpr int16_t ARROW_COLOUR = WHITE;

bool ready(const PickCursor& cursor) { return cursor.image && cursor.under; }

// The cursor lives in screen coordinates whatever viewport a caller has set.
class FullScreen {
public:
    FullScreen() {
        pc::gr_get_viewport(left_, top_, right_, bottom_, clip_);
        pc::gr_set_viewport(0, 0, pc::gr_max_x(), pc::gr_max_y(), true);
    }
    ~FullScreen() { pc::gr_set_viewport(left_, top_, right_, bottom_, clip_); }

private:
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool clip_ = true;
};

bool arrow_pixel(int dx, int dy) {
    return (dx >= 1 && dy >= 1 && dx + dy <= 6) || (dx == dy && dx >= 1 && dx <= 6);
}

int16_t highest_x() { return static_cast<int16_t>(pc::gr_max_x() - (CELL - 1)); }
int16_t highest_y() { return static_cast<int16_t>(pc::gr_max_y() - (CELL - 1)); }

void draw_at(PickCursor& cursor, int16_t x, int16_t y) {
    pc::gr_get_image(x, y, x + CELL - 1, y + CELL - 1, cursor.under);
    pc::gr_put_image(x, y, cursor.image, pc::OR_PUT);
}

void erase_at(const PickCursor& cursor, int16_t x, int16_t y) {
    pc::gr_put_image(x, y, cursor.under, pc::COPY_PUT);
}

void go_to(PickCursor& cursor, int16_t x, int16_t y) {
    FullScreen full;
    if (cursor.shown) erase_at(cursor, cursor.x, cursor.y);
    cursor.x = x;
    cursor.y = y;
    if (cursor.shown) draw_at(cursor, x, y);
}
}  // namespace

PickCursor::~PickCursor() {
    std::free(image);
    std::free(under);
}

int16_t pick_cursor_create(PickCursor& cursor) {
    std::free(cursor.image);
    std::free(cursor.under);
    cursor.image = cursor.under = nullptr;
    cursor.x = cursor.y = 0;
    cursor.shown = false;
    size_t size = pc::gr_image_size(0, 0, CELL - 1, CELL - 1);
    if (size == 0) return -1;
    cursor.image = static_cast<uint8_t*>(std::malloc(size));
    cursor.under = static_cast<uint8_t*>(std::malloc(size));
    if (!ready(cursor)) {
        std::free(cursor.image);
        std::free(cursor.under);
        cursor.image = cursor.under = nullptr;
        return -1;
    }
    FullScreen full;
    // Draw the arrow in the corner cell, take it as the image, put the cell back.
    pc::gr_get_image(0, 0, CELL - 1, CELL - 1, cursor.under);
    for (int dy = 0; dy < CELL; ++dy)
        for (int dx = 0; dx < CELL; ++dx)
            pc::gr_put_pixel(dx, dy, arrow_pixel(dx, dy) ? map_colour(ARROW_COLOUR) : 0);
    pc::gr_get_image(0, 0, CELL - 1, CELL - 1, cursor.image);
    pc::gr_put_image(0, 0, cursor.under, pc::COPY_PUT);
    return 0;
}

void pick_cursor_show(PickCursor& cursor) {
    if (!ready(cursor) || cursor.shown) return;
    FullScreen full;
    draw_at(cursor, cursor.x, cursor.y);
    cursor.shown = true;
}

void pick_cursor_hide(PickCursor& cursor) {
    if (!ready(cursor) || !cursor.shown) return;
    FullScreen full;
    erase_at(cursor, cursor.x, cursor.y);
    cursor.shown = false;
}

void pick_cursor_position(const PickCursor& cursor, int16_t& x, int16_t& y) {
    x = cursor.x;
    y = cursor.y;
}

void pick_cursor_place(PickCursor& cursor, int16_t x, int16_t y) {
    if (!ready(cursor)) return;
    if (x < 0) x = 0;
    if (x > highest_x()) x = highest_x();
    if (y < 0) y = 0;
    if (y > highest_y()) y = highest_y();
    go_to(cursor, x, y);
}

void pick_cursor_move(PickCursor& cursor, int16_t dx, int16_t dy) {
    if (!ready(cursor)) return;
    int x = cursor.x + dx, y = cursor.y + dy;
    if (x < 0) x = highest_x();
    else if (x > highest_x()) x = 0;
    if (y < 0) y = highest_y();
    else if (y > highest_y()) y = 0;
    go_to(cursor, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

void pick_cursor_hold_mouse(const PickCursor& cursor) {
    mouse_x_range(0, highest_x());
    mouse_y_range(0, highest_y());
    mouse_set_position(cursor.x, cursor.y);
}

void pick_cursor_release_mouse() {
    mouse_x_range(0, pc::gr_max_x());
    mouse_y_range(0, pc::gr_max_y());
}
