#include "shell/error_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalogue/star_file.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "platform/screen.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/program_exit.h"
#include "sky/graphics_layer.h"

void install_error_handlers() {
    set_program_exit_handler(end_run);
    set_math_error_handler(report_math_error);
    set_catalogue_error_handler(report_catalogue_error);
    set_illegal_mode_handler(report_illegal_update_mode);
}

void end_run(int code) {
    if (code != 0) beep(5);
    pc::exit(code);
}

void report_illegal_update_mode(int mode) {
    pc::out_printf("INTERNAL ERROR - UPDATE MODE IS ILLEGAL <%d>\n", mode);
}

namespace {

const char* const MATH_MESSAGE[] = {"TELURA has encountered an internal Math error.",
                                    "If problem is reproducable, please send me the details.", "",
                                    "Press a key"};
constexpr int MATH_MESSAGE_LINES = 4;

void wait_for_key() {
    if (pc::getch() == 0) pc::getch();   // an extended key: its scan code too
}

// The math-error message in a box in the middle of the graphics screen, so
// that a running display never waits for a key without saying why; the
// picture under the box comes back after the key.
void show_math_error_on_graphics() {
    int left, top, right, bottom;
    bool clip;
    pc::gr_get_viewport(left, top, right, bottom, clip);
    const TextStyle style{pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::TOP_TEXT, WHITE};
    int16_t h = 0, w = 0;
    measure_text("W", style, h, w);
    int columns = 0;
    for (const char* line : MATH_MESSAGE) columns = std::max(columns, static_cast<int>(std::strlen(line)));
    const int box_w = std::min((columns + 4) * w, pc::gr_max_x());
    const int box_h = std::min((2 * MATH_MESSAGE_LINES + 3) * h, pc::gr_max_y());
    const int x0 = (pc::gr_max_x() - box_w) / 2, y0 = (pc::gr_max_y() - box_h) / 2;
    const int x1 = x0 + box_w, y1 = y0 + box_h;
    void* saved = std::malloc(pc::gr_image_size(x0, y0, x1, y1));
    if (saved) pc::gr_get_image(x0, y0, x1, y1, saved);
    pc::gr_set_viewport(x0, y0, x1, y1, true);
    pc::gr_clear_viewport();
    pc::gr_set_viewport(0, 0, pc::gr_max_x(), pc::gr_max_y(), true);
    for (int i = 0; i < MATH_MESSAGE_LINES; ++i)
        draw_text(static_cast<int16_t>(pc::gr_max_x() / 2), static_cast<int16_t>(y0 + (2 + 2 * i) * h),
                  MATH_MESSAGE[i], style);
    wait_for_key();
    if (saved) {
        pc::gr_put_image(x0, y0, saved, pc::COPY_PUT);
        std::free(saved);
    }
    pc::gr_set_viewport(left, top, right, bottom, clip);
}

}  // namespace

namespace {
// The error's line on the error output; the computation goes on with the
// library's result.
int write_math_error_line(const MathErrorRecord& error) {
    char text[80];
    std::fprintf(stderr, "%s\n", math_error_text(error, text, sizeof text));
    return 0;
}
}  // namespace

int report_math_error(MathErrorRecord& error) {
    if (quiet_arc_cosine(error)) return 1;
    if (pc::screen().graphics) {
        show_math_error_on_graphics();
        return write_math_error_line(error);
    }
    pc::gotoxy(1, 10);
    pc::out_printf("\n %s\n", MATH_MESSAGE[0]);
    pc::out_printf(" %s\n", MATH_MESSAGE[1]);
    pc::out_printf("\n\n%s\n", MATH_MESSAGE[3]);
    wait_for_key();
    cursor_show(true);
    return write_math_error_line(error);
}

void report_catalogue_error(const CatalogueErrorRecord& error) {
    close_graphics();
    switch (error.fault) {
        case CatalogueFault::StarFileVersion:
            std::fprintf(stderr, "%s NOT compatible with this version\n", error.path);
            std::fprintf(stderr, "Your version:%1.2f  You need:%1.2f\n", error.version,
                         static_cast<double>(STAR_FILE_MIN_VERSION));
            std::fflush(stderr);
            exit_program(STAR_FILE_VERSION_EXIT);
        case CatalogueFault::CometEccentricity:
            std::fputs(error.line, stdout);
            if (!std::strchr(error.line, '\n')) std::fputc('\n', stdout);
            std::fputs("Eccentricity must be less 1.0\n", stdout);
            std::fflush(stdout);
            exit_program(-1);
    }
    exit_program(-1);
}
