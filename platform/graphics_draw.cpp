// Drawing on the graphics screen: pixels, lines, rectangles, bars, circles and
// ellipses, flood fill and images. Coordinates are relative to the viewport.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/graphics_state.h"
#include "platform/screen.h"

namespace pc {
namespace gfx {

void plot(int x, int y, int colour, int op) {
    const State& s = state();
    int sx = x + s.vp_left, sy = y + s.vp_top;
    Clip c = clip_rect();
    if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
    uint8_t& p = screen().pixels[static_cast<size_t>(sy) * s.info.width + sx];
    int v = colour;
    switch (op) {
    case XOR_PUT: v = p ^ colour; break;
    case OR_PUT: v = p | colour; break;
    case AND_PUT: v = p & colour; break;
    case NOT_PUT: v = ~colour; break;
    default: break;
    }
    p = static_cast<uint8_t>(mask_colour(v));
}

uint8_t read_pixel(int x, int y) {
    const State& s = state();
    int sx = x + s.vp_left, sy = y + s.vp_top;
    if (sx < 0 || sy < 0 || sx >= s.info.width || sy >= s.info.height) return 0;
    return screen().pixels[static_cast<size_t>(sy) * s.info.width + sx];
}

void line_pixels(int x1, int y1, int x2, int y2, int colour, int op) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int step_x = x1 < x2 ? 1 : -1, step_y = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1, colour, op);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += step_x;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += step_y;
        }
    }
}

namespace {

int fill_value() {
    const State& s = state();
    return s.fill_pattern == EMPTY_FILL ? 0 : s.fill_colour;
}

// A row from x1 to x2 (viewport-relative), cut to the clip rectangle first.
void span(int x1, int x2, int y, int colour) {
    const State& s = state();
    const Clip c = clip_rect();
    long long sy = static_cast<long long>(y) + s.vp_top;
    if (sy < c.top || sy > c.bottom) return;
    long long from = std::max<long long>(static_cast<long long>(x1) + s.vp_left, c.left);
    long long to = std::min<long long>(static_cast<long long>(x2) + s.vp_left, c.right);
    if (from > to) return;
    std::fill_n(screen().pixels.begin() + sy * s.info.width + from, to - from + 1,
                static_cast<uint8_t>(mask_colour(colour)));
}

// Outline points of an ellipse centred on (0, 0) by the midpoint method:
// visit(x, y) for each point of the first quadrant (x, y >= 0), in order.
template <class Visit>
void quadrant_points(int rx, int ry, Visit visit) {
    const double a2 = double(rx) * rx, b2 = double(ry) * ry;
    int x = 0, y = ry;
    double dx = 0, dy = 2 * a2 * y;
    double p = b2 - a2 * ry + 0.25 * a2;
    while (dx < dy) {
        visit(x, y);
        ++x;
        dx += 2 * b2;
        if (p < 0) {
            p += dx + b2;
        } else {
            --y;
            dy -= 2 * a2;
            p += dx - dy + b2;
        }
    }
    p = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    while (y >= 0) {
        visit(x, y);
        --y;
        dy -= 2 * a2;
        if (p > 0) {
            p += a2 - dy;
        } else {
            ++x;
            dx += 2 * b2;
            p += dx - dy + a2;
        }
    }
}

// Every outline point once, mirrored into the four quadrants; a radius of 0
// gives a straight line.
template <class Visit>
void ellipse_points(int rx, int ry, Visit visit) {
    if (rx == 0 || ry == 0) {
        for (int x = -rx; x <= rx; ++x)
            for (int y = -ry; y <= ry; ++y) visit(x, y);
        return;
    }
    quadrant_points(rx, ry, [&](int x, int y) {
        visit(x, y);
        if (x != 0) visit(-x, y);
        if (y != 0) visit(x, -y);
        if (x != 0 && y != 0) visit(-x, -y);
    });
}

bool in_arc(int px, int py, int rx, int ry, int start_deg, int end_deg) {
    if (end_deg - start_deg >= 360) return true;
    // Angle counter-clockwise from 3 o'clock, y up, on the ellipse's own circle.
    double a = std::atan2(-double(py) / std::max(ry, 1), double(px) / std::max(rx, 1)) * 180.0 / M_PI;
    double s = std::fmod(double(start_deg), 360.0);
    if (s < 0) s += 360.0;
    double e = std::fmod(double(end_deg - start_deg), 360.0);
    if (e < 0) e += 360.0;
    double d = std::fmod(a - s + 720.0, 360.0);
    // Half a degree of slack so that the end pixels of the arc are drawn.
    return d <= e + 0.5 || d >= 359.5;
}

}  // namespace
}  // namespace gfx

using namespace gfx;

void gr_put_pixel(int x, int y, int colour) { gr_put_pixel(x, y, colour, COPY_PUT); }

void gr_put_pixel(int x, int y, int colour, int write_mode) {
    if (!require_open()) return;
    plot(x, y, mask_colour(colour), write_mode == XOR_PUT ? XOR_PUT : COPY_PUT);
    mark_screen_changed();
}

int gr_get_pixel(int x, int y) {
    if (!require_open()) return 0;
    return read_pixel(x, y);
}

void gr_line(int x1, int y1, int x2, int y2) {
    if (!require_open()) return;
    line_pixels(x1, y1, x2, y2, state().colour, state().write_mode);
    mark_screen_changed();
}

void gr_rectangle(int left, int top, int right, int bottom) {
    if (!require_open()) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int c = state().colour, op = state().write_mode;
    // Every pixel of the frame once, so that an exclusive-or frame keeps its corners.
    for (int x = left; x <= right; ++x) {
        plot(x, top, c, op);
        if (bottom != top) plot(x, bottom, c, op);
    }
    for (int y = top + 1; y < bottom; ++y) {
        plot(left, y, c, op);
        if (right != left) plot(right, y, c, op);
    }
    mark_screen_changed();
}

void gr_bar(int left, int top, int right, int bottom) {
    if (!require_open()) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int v = fill_value();
    const Clip c = clip_rect();
    top = std::max(top, c.top - state().vp_top);
    bottom = std::min(bottom, c.bottom - state().vp_top);
    for (int y = top; y <= bottom; ++y) span(left, right, y, v);
    mark_screen_changed();
}

void gr_circle(int x, int y, int radius) {
    if (!require_open() || radius < 0) return;
    const State& s = state();
    int ry = static_cast<int>(std::lround(double(radius) * s.info.x_aspect / s.info.y_aspect));
    ellipse_points(radius, ry, [&](int px, int py) { plot(x + px, y + py, s.colour, COPY_PUT); });
    mark_screen_changed();
}

void gr_ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius) {
    if (!require_open() || x_radius < 0 || y_radius < 0) return;
    if (end_deg < start_deg) end_deg += 360 * ((start_deg - end_deg) / 360 + 1);
    ellipse_points(x_radius, y_radius, [&](int px, int py) {
        if (in_arc(px, py, x_radius, y_radius, start_deg, end_deg)) plot(x + px, y + py, state().colour, COPY_PUT);
    });
    mark_screen_changed();
}

void gr_fill_ellipse(int x, int y, int x_radius, int y_radius) {
    if (!require_open() || x_radius < 0 || y_radius < 0) return;
    // Rows of the outline on the screen: fill between its outermost points.
    const State& s = state();
    const int height = s.info.height;
    std::vector<int> half(height, -1);
    const int cy = y + s.vp_top;
    ellipse_points(x_radius, y_radius, [&](int px, int py) {
        int row = cy + py;
        if (row >= 0 && row < height) half[row] = std::max(half[row], std::abs(px));
    });
    const int v = fill_value();
    for (int row = 0; row < height; ++row)
        if (half[row] >= 0) span(x - half[row], x + half[row], row - s.vp_top, v);
    ellipse_points(x_radius, y_radius, [&](int px, int py) { plot(x + px, y + py, s.colour, COPY_PUT); });
    mark_screen_changed();
}

void gr_flood_fill(int x, int y, int border_colour) {
    if (!require_open()) return;
    const State& s = state();
    const Clip c = clip_rect();
    const int border = mask_colour(border_colour);
    int sx = x + s.vp_left, sy = y + s.vp_top;
    if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
    const int w = c.right - c.left + 1, h = c.bottom - c.top + 1;
    std::vector<uint8_t>& pix = screen().pixels;
    auto at = [&](int px, int py) -> uint8_t& { return pix[static_cast<size_t>(py) * s.info.width + px]; };
    if (at(sx, sy) == border) return;

    // The region: pixels reachable from the seed in four directions without
    // crossing the border colour, inside the clip rectangle. Marked first and
    // painted afterwards, so a fill colour already on screen stops nothing.
    std::vector<uint8_t> inside(static_cast<size_t>(w) * h, 0);
    std::vector<int> stack;
    auto push = [&](int px, int py) {
        if (px < c.left || px > c.right || py < c.top || py > c.bottom) return;
        size_t i = static_cast<size_t>(py - c.top) * w + (px - c.left);
        if (inside[i] || at(px, py) == border) return;
        inside[i] = 1;
        stack.push_back(static_cast<int>(i));
    };
    push(sx, sy);
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        int px = c.left + i % w, py = c.top + i / w;
        push(px + 1, py);
        push(px - 1, py);
        push(px, py + 1);
        push(px, py - 1);
    }
    const uint8_t v = static_cast<uint8_t>(fill_value());
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if (inside[static_cast<size_t>(py) * w + px]) at(c.left + px, c.top + py) = v;
    mark_screen_changed();
}

// Image layout: width and height as two little-endian 16-bit numbers, then
// the pixels row by row, one byte each.
namespace {
constexpr size_t IMAGE_HEADER = 4;

bool image_extent(int& left, int& top, int& right, int& bottom, int& w, int& h) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    long long lw = static_cast<long long>(right) - left + 1, lh = static_cast<long long>(bottom) - top + 1;
    if (lw > 0xFFFF || lh > 0xFFFF) return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}
}  // namespace

size_t gr_image_size(int left, int top, int right, int bottom) {
    int w, h;
    if (!image_extent(left, top, right, bottom, w, h)) {
        set_error(GR_ERROR);
        return 0;
    }
    return IMAGE_HEADER + static_cast<size_t>(w) * h;
}

void gr_get_image(int left, int top, int right, int bottom, void* buffer) {
    if (!require_open() || !buffer) return;
    int w, h;
    if (!image_extent(left, top, right, bottom, w, h)) {
        set_error(GR_ERROR);
        return;
    }
    uint8_t* out = static_cast<uint8_t*>(buffer);
    out[0] = static_cast<uint8_t>(w & 0xFF);
    out[1] = static_cast<uint8_t>(w >> 8);
    out[2] = static_cast<uint8_t>(h & 0xFF);
    out[3] = static_cast<uint8_t>(h >> 8);
    out += IMAGE_HEADER;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) *out++ = read_pixel(left + x, top + y);
}

void gr_put_image(int left, int top, const void* buffer, int op) {
    if (!require_open() || !buffer) return;
    if (op < COPY_PUT || op > NOT_PUT) {
        set_error(GR_ERROR);
        return;
    }
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    int w = in[0] | (in[1] << 8), h = in[2] | (in[3] << 8);
    in += IMAGE_HEADER;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) plot(left + x, top + y, *in++, op);
    mark_screen_changed();
}

}  // namespace pc
