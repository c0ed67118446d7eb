// The framed panel window of pick mode (also find's boxes): opened over a
// saved screen rectangle with its own clipping viewport, closed by putting
// the picture back.
#pragma once
#include <cstdint>

#include "sky/graphics_layer.h"

struct PanelViewport { int16_t left, top, right, bottom; bool clip; };

// One panel, owned by the dialog that shows it; opening it again closes it
// first.
struct InfoPanel {
    uint8_t* saved = nullptr;            // the rectangle under the panel; null while closed
    PanelViewport outer_viewport{}, panel_viewport{};
    int16_t char_height = 0, char_width = 0;   // metrics in use by the open panel

    InfoPanel() = default;
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;
    ~InfoPanel();                        // frees what it saved; the screen is left as it is
};

// char_width 0: measure "A" in the panel text style. 0, or -1 without memory
// (then nothing has changed).
int16_t open_info_panel(InfoPanel& panel, int16_t left, int16_t top, int16_t width, int16_t height,
                        int16_t char_height, int16_t char_width, int16_t colour);
void close_info_panel(InfoPanel& panel);
void info_panel_viewport_off(const InfoPanel& panel);   // the outer viewport, panel left on the screen
void info_panel_viewport_on(const InfoPanel& panel);
// The panel text style: default font, horizontal, size 1/2, left and top.
TextStyle panel_text_style(int16_t colour);
void draw_panel_text(int16_t x, int16_t y, const char* text, int16_t colour);
