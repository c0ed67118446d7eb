#include "pick/find_box.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "pick/info_panel.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "sky/graphics_layer.h"

namespace {

constexpr int16_t FRAME_COLOUR = WHITE;
constexpr int16_t TEXT_COLOUR = LIGHT_CYAN;

void box_text(int16_t x, int16_t y, const char* text, int16_t colour) {
    draw_text(x, y, text, {pc::DEFAULT_FONT, 1, 1, pc::LEFT_TEXT, pc::TOP_TEXT, colour});
}

// One key as one code: an extended key reads as 0 and its scan code is taken too.
int read_key() {
    int key = pc::getch();
    if (key == 0) {
        pc::getch();
        return 0;
    }
    return std::tolower(static_cast<unsigned char>(key));
}

bool pattern_character(int key) {
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == '*' || key == '?';
}

void read_entry(int limit, int16_t w, int16_t h, char* answer) {
    int count = 0;
    answer[0] = '\0';
    box_text(2 * w, 2 * h, "->", TEXT_COLOUR);
    for (;;) {
        const int key = read_key();
        char shown[2] = {static_cast<char>(key), '\0'};
        if (key == KEY_RETURN) {
            if (count > 0) break;
            beep(1);
        } else if (key == KEY_ESC) {
            answer[0] = '\0';
            return;
        } else if (key == KEY_BACKSPACE) {
            if (count == 0) {
                beep(1);
                continue;
            }
            --count;
            shown[0] = answer[count];
            box_text(static_cast<int16_t>((count + 5) * w), 2 * h, shown, 0);
            answer[count] = '\0';
        } else if (count >= limit || !pattern_character(key)) {
            beep(1);
        } else {
            box_text(static_cast<int16_t>((count + 5) * w), 2 * h, shown, TEXT_COLOUR);
            answer[count++] = static_cast<char>(key);
            answer[count] = '\0';
        }
    }
}

}  // namespace

void show_find_box(InfoPanel& box, const char* text1, const char* text2, const char* text3,
                   int mode, char* answer, size_t answer_size) {
    const char* texts[3] = {text1, text2, text3};
    int rows = 3;
    int columns = std::max(mode, 0) + 3;
    for (const char* t : texts)
        if (t) {
            ++rows;
            columns = std::max(columns, static_cast<int>(std::strlen(t)));
        }
    int16_t h = 0, w = 0;
    measure_text("W", panel_text_style(TEXT_COLOUR), h, w);   // the panel's metrics
    const int width = std::min((columns + 4) * w, pc::gr_max_x());
    const int height = std::min(2 * rows * h + 4, pc::gr_max_y());
    // Without memory for the picture under it the box has no frame and its
    // texts stay on the display.
    open_info_panel(box, 5, 5, static_cast<int16_t>(width), static_cast<int16_t>(height), 0, 0,
                    FRAME_COLOUR);
    for (int i = 0; i < 3; ++i)
        if (texts[i]) box_text(2 * w, static_cast<int16_t>((4 + 2 * i) * h), texts[i], TEXT_COLOUR);

    if (mode == 1) {
        const int key = pc::getch();
        if (key == 0) pc::getch();   // an extended key answers as 0
        if (answer && answer_size > 0) {
            answer[0] = static_cast<char>(key);
            if (answer_size > 1) answer[1] = '\0';
        }
    } else if (mode > 1 && answer && answer_size > 1) {
        read_entry(std::min(mode, static_cast<int>(answer_size) - 1), w, h, answer);
    } else if (mode > 1 && answer && answer_size == 1) {
        answer[0] = '\0';
    }
}

void close_find_box(InfoPanel& box) { close_info_panel(box); }

int ask_is_this_it(const char* text) {
    for (;;) {
        char answer[2] = {};
        InfoPanel box;
        show_find_box(box, "Is this it?", text, "(Y / N / Q)", 1, answer, sizeof answer);
        close_find_box(box);
        const int key = std::tolower(static_cast<unsigned char>(answer[0]));
        if (key == 'y') return 1;
        if (key == 'n') return 0;
        if (key == 'q' || key == KEY_ESC) return -2;
    }
}
