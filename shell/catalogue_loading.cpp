#include "shell/catalogue_loading.h"

#include <cstdio>
#include <vector>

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
    int row;          // the row of the first progress line
    int comet_count;  // comets kept before the stars are read
};

// The start-up screen's text rows are 15 pixels higher on CGA.
int16_t screen_row(int y) {
    if (pc::gr_driver() == pc::GR_CGA) y -= 15;
    return static_cast<int16_t>(y);
}

void show_line(const char* text, int y, int vertical, int colour) {
    draw_text(static_cast<int16_t>(pc::gr_max_x() / 2), screen_row(y), text,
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
            std::snprintf(text, sizeof text, "%d Comets Loaded", screen.comet_count);
            show_line(text, screen.row - 10, 0, 10);
            return;
        case StarLoadStage::OutOfMemory: beep(3); return;
        case StarLoadStage::Done:
            std::snprintf(text, sizeof text, "%d Objects Loaded", progress.star_count);
            show_line(text, 3 * (pc::gr_max_y() / 4) - 15, 2, 10);
            if (!screen.quick_start) pc::delay_ms(PAUSE_MS);
            return;
    }
}

// While the comet file takes longer than a second (every orbit is checked,
// which the precise ephemeris makes slow for a large file), a line counts the
// comets read, drawn where "Comets Loaded" comes next; what it covered is put
// back when the file is read, so the screen ends as after a quick read.
constexpr double COMET_PROGRESS_AFTER_S = 1.0, COMET_PROGRESS_EVERY_S = 0.25;

struct CometProgress {
    int row = 0;
    double start = 0.0, last_drawn = 0.0;
    int top = 0, bottom = 0;
    std::vector<uint8_t> covered;   // the rows under the line, once it is shown
};

void show_comet_progress(int count, void* context) {
    CometProgress& p = *static_cast<CometProgress*>(context);
    const double now = pc::monotonic_seconds();
    if (now - p.start < COMET_PROGRESS_AFTER_S || now - p.last_drawn < COMET_PROGRESS_EVERY_S) return;
    char text[80];
    std::snprintf(text, sizeof text, "Reading COMETFIL. %d Comets", count);
    if (p.covered.empty()) {
        int16_t height, width;
        measure_text(text, {TEXT_FONT, TEXT_MULT, TEXT_DIV, pc::CENTER_TEXT, 0, 10}, height, width);
        const int y = screen_row(p.row);
        p.top = y - 2 * height > 0 ? y - 2 * height : 0;
        p.bottom = y + height < pc::gr_max_y() ? y + height : pc::gr_max_y();
        p.covered.resize(pc::gr_image_size(0, p.top, pc::gr_max_x(), p.bottom));
        pc::gr_get_image(0, p.top, pc::gr_max_x(), p.bottom, p.covered.data());
    } else {
        pc::gr_put_image(0, p.top, p.covered.data(), pc::COPY_PUT);
    }
    show_line(text, p.row, 0, 10);
    p.last_drawn = now;
}

CometRecord* load_comets(const Ephemeris& ephemeris, const char* path, int row, int16_t& count) {
    CometProgress progress;
    progress.row = row;
    progress.start = pc::monotonic_seconds();
    CometRecord* head = load_comet_file(path, count, ephemeris, show_comet_progress, &progress);
    if (!progress.covered.empty()) pc::gr_put_image(0, progress.top, progress.covered.data(), pc::COPY_PUT);
    return head;
}

}  // namespace

void load_catalogue(const Ephemeris& ephemeris, const char* comet_path, const char* star_path,
                    bool quick_start, double magnitude_limit, int16_t count_limit,
                    Catalogue& catalogue) {
    LoadScreen screen{quick_start, magnitude_limit, 2 * (pc::gr_max_y() / 3), 0};
    catalogue.comet_list =
        load_comets(ephemeris, comet_path, screen.row - 10, catalogue.comets_loaded);
    screen.comet_count = catalogue.comets_loaded;
    catalogue.star_file_path = star_path;
    StarMagnitudes magnitudes;
    catalogue.star_list = read_star_file(star_path, catalogue.stars_loaded, magnitude_limit,
                                         count_limit, show_progress, &screen, &magnitudes);
    catalogue.brightest_star_magnitude = magnitudes.brightest;
    catalogue.dimmest_star_magnitude = magnitudes.dimmest;
}
