#include "shell/catalogue_loading.h"

#include <cstdio>

#include "catalogue/comet_file.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/console_services.h"
#include "sky/graphics_layer.h"

namespace {

constexpr int TEXT_FONT = 1, TEXT_MULT = 9, TEXT_DIV = 16;
constexpr int PAUSE_MS = 3000;

struct LoadScreen {
    bool quick_start;
    double magnitude_limit;
    int row;   // the row of the first progress line
};

// The start-up screen's text rows are 15 pixels higher on CGA.
int16_t screen_row(int y) {
    if (graphics.driver == pc::GR_CGA) y -= 15;
    return static_cast<int16_t>(y);
}

void show_line(const char* text, int y, int vertical, int colour) {
    draw_text(static_cast<int16_t>(graphics.max_x / 2), screen_row(y), text,
              {TEXT_FONT, TEXT_MULT, TEXT_DIV, pc::CENTER_TEXT, static_cast<int16_t>(vertical), static_cast<int16_t>(colour)});
}

void show_progress(const StarLoadProgress& progress, void* context) {
    const LoadScreen& screen = *static_cast<const LoadScreen*>(context);
    char text[80];
    switch (progress.stage) {
        case StarLoadStage::FileMissing:
            show_line("STARFILE. not found", screen.row, 2, 12);
            beep(5);
            if (!screen.quick_start) pc::delay_ms(PAUSE_MS);
            return;
        case StarLoadStage::Reading:
            if (screen.magnitude_limit == NO_MAGNITUDE_LIMIT)
                std::snprintf(text, sizeof text, "Reading STARFILE. (Rev %1.1f)", progress.version);
            else
                std::snprintf(text, sizeof text, "Reading STARFILE. > %1.2lf (Rev %1.1f)",
                              screen.magnitude_limit, progress.version);
            show_line(text, screen.row - 5, 2, 11);
            std::snprintf(text, sizeof text, "%d Comets Loaded", comets_loaded);
            show_line(text, screen.row - 10, 0, 10);
            return;
        case StarLoadStage::OutOfMemory: beep(3); return;
        case StarLoadStage::Done:
            std::snprintf(text, sizeof text, "%d Objects Loaded", progress.star_count);
            show_line(text, 3 * (graphics.max_y / 4) - 15, 2, 10);
            if (!screen.quick_start) pc::delay_ms(PAUSE_MS);
            return;
    }
}

}  // namespace

StarList* load_star_file(const Ephemeris& ephemeris, const char* comet_path, const char* star_path,
                         int16_t& star_count, bool quick_start, double magnitude_limit,
                         int16_t count_limit) {
    comet_list = load_comet_file(comet_path, comets_loaded, ephemeris);
    LoadScreen screen{quick_start, magnitude_limit, 2 * (graphics.max_y / 3)};
    return read_star_file(star_path, star_count, magnitude_limit, count_limit, show_progress,
                          &screen);
}
