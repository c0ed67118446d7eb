#include "pick/info_panel.h"

#include <cstdlib>

#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

namespace {
PanelViewport current_viewport() {
    int l, t, r, b;
    bool clip;
    pc::gr_get_viewport(l, t, r, b, clip);
    return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
            static_cast<int16_t>(b), clip};
}

void make_current(const PanelViewport& v) { pc::gr_set_viewport(v.left, v.top, v.right, v.bottom, v.clip); }

int16_t clamp(int v, int lo, int hi) { return static_cast<int16_t>(v < lo ? lo : (v > hi ? hi : v)); }


void frame_char(int x, int y, unsigned char ch, int horizontal, int vertical, int16_t colour) {
    const char text[2] = {static_cast<char>(ch), 0};
    draw_text(static_cast<int16_t>(x), static_cast<int16_t>(y), text,
              {pc::DEFAULT_FONT, 1, 2, static_cast<int16_t>(horizontal),
               static_cast<int16_t>(vertical), colour});
}

void draw_frame(int width, int height, int h, int w, int16_t colour) {
    frame_char(0, 0, 201, pc::LEFT_TEXT, pc::TOP_TEXT, colour);
    frame_char(width, 0, 187, pc::RIGHT_TEXT, pc::TOP_TEXT, colour);
    frame_char(0, height, 200, pc::LEFT_TEXT, pc::BOTTOM_TEXT, colour);
    frame_char(width, height, 188, pc::RIGHT_TEXT, pc::BOTTOM_TEXT, colour);
    if (w > 0) {
        int n = (width - 2 * w) / w;
        for (int i = 1; i <= n; ++i) {
            frame_char(i * w, 0, 205, pc::LEFT_TEXT, pc::TOP_TEXT, colour);
            frame_char(i * w, height, 205, pc::LEFT_TEXT, pc::BOTTOM_TEXT, colour);
        }
        // The run of whole characters stops short of the right corner, which
        // sits flush with the right edge: one more, ending where the corner
        // begins, joins them (as the last upright does on the sides).
        if (n > 0) {
            frame_char(width - w, 0, 205, pc::RIGHT_TEXT, pc::TOP_TEXT, colour);
            frame_char(width - w, height, 205, pc::RIGHT_TEXT, pc::BOTTOM_TEXT, colour);
        }
    }
    if (h > 0) {
        int m = (height - 2 * h) / h;
        for (int i = 1; i <= m; ++i) {
            frame_char(0, i * h, 186, pc::LEFT_TEXT, pc::TOP_TEXT, colour);
            frame_char(width, i * h, 186, pc::RIGHT_TEXT, pc::TOP_TEXT, colour);
        }
    }
    frame_char(0, height - h, 186, pc::LEFT_TEXT, pc::BOTTOM_TEXT, colour);
    frame_char(width, height - h, 186, pc::RIGHT_TEXT, pc::BOTTOM_TEXT, colour);
}
}  // namespace

TextStyle panel_text_style(int16_t colour) {
    return {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::TOP_TEXT, colour};
}

void draw_panel_text(int16_t x, int16_t y, const char* text, int16_t colour) {
    draw_text(x, y, text, panel_text_style(colour));
}

InfoPanel::~InfoPanel() { std::free(saved); }

int16_t open_info_panel(InfoPanel& panel, int16_t left, int16_t top, int16_t width, int16_t height,
                        int16_t char_height, int16_t char_width, int16_t colour) {
    if (panel.saved) close_info_panel(panel);
    if (char_width == 0) measure_text("A", panel_text_style(colour), char_height, char_width);
    // A panel reaching past the screen keeps its place; only its on-screen
    // part is saved, cleared and restored.
    const int16_t l = clamp(left, 0, pc::gr_max_x()), t = clamp(top, 0, pc::gr_max_y());
    const int16_t r = clamp(left + width, l, pc::gr_max_x());
    const int16_t b = clamp(top + height, t, pc::gr_max_y());
    const size_t size = pc::gr_image_size(l, t, r, b);
    uint8_t* buffer = size ? static_cast<uint8_t*>(std::malloc(size)) : nullptr;
    if (!buffer) return -1;

    panel.outer_viewport = current_viewport();
    pc::gr_set_viewport(0, 0, pc::gr_max_x(), pc::gr_max_y(), true);
    pc::gr_get_image(l, t, r, b, buffer);
    panel.saved = buffer;
    panel.panel_viewport = {l, t, r, b, true};
    panel.char_height = char_height;
    panel.char_width = char_width;
    make_current(panel.panel_viewport);
    pc::gr_clear_viewport();
    // Coordinates inside the panel count from its own corner, even when that
    // corner had to be moved onto the screen.
    draw_frame(width - (l - left), height - (t - top), char_height, char_width, colour);
    return 0;
}

void close_info_panel(InfoPanel& panel) {
    if (!panel.saved) return;
    make_current(panel.panel_viewport);
    pc::gr_put_image(0, 0, panel.saved, pc::COPY_PUT);
    make_current(panel.outer_viewport);
    std::free(panel.saved);
    panel.saved = nullptr;
}

void info_panel_viewport_off(const InfoPanel& panel) {
    if (panel.saved) make_current(panel.outer_viewport);
}

void info_panel_viewport_on(const InfoPanel& panel) {
    if (panel.saved) make_current(panel.panel_viewport);
}
