// Errors of the mathematical functions. An arc cosine pushed just outside
// -1..1 by rounding (an object on the meridian, at the zenith, an observer at
// a pole) is answered quietly with 0 or pi; every other error is shown on the
// screen in use (the text screen, or a box on the graphics screen while a
// display runs), waits for a key and lets the computation go on with the
// library's own result.
#include "shell/math_error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <cstdlib>

#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/screen.h"
#include "shell/console_services.h"
#include "sky/graphics_layer.h"

namespace {

const char* const MATH_ERROR_NAMES[] = {"", "DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS",
                                        "PLOSS"};

// Arguments this close beyond +-1 come from rounding in a sum of products
// whose exact value is +-1; they are not a real domain error.
constexpr double ROUNDING_OVERSHOOT = 1e-12;

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

const char* const MESSAGE[] = {"TELURA has encountered an internal Math error.",
                               "If problem is reproducable, please send me the details.", "",
                               "Press a key"};
constexpr int MESSAGE_LINES = 4;

void wait_for_key() {
    if (pc::getch() == 0) pc::getch();   // an extended key: its scan code too
}

// The message in a box in the middle of the graphics screen; the picture
// under the box comes back after the key.
void show_on_graphics() {
    int left, top, right, bottom;
    bool clip;
    pc::gr_get_viewport(left, top, right, bottom, clip);
    int16_t h = 0, w = 0;
    measure_text("W", 0, 0, 1, 1, h, w);
    int columns = 0;
    for (const char* line : MESSAGE) columns = std::max(columns, static_cast<int>(std::strlen(line)));
    const int box_w = std::min((columns + 4) * w, static_cast<int>(graphics.max_x));
    const int box_h = std::min((2 * MESSAGE_LINES + 3) * h, static_cast<int>(graphics.max_y));
    const int x0 = (graphics.max_x - box_w) / 2, y0 = (graphics.max_y - box_h) / 2;
    const int x1 = x0 + box_w, y1 = y0 + box_h;
    void* saved = std::malloc(pc::gr_image_size(x0, y0, x1, y1));
    if (saved) pc::gr_get_image(x0, y0, x1, y1, saved);
    pc::gr_set_viewport(x0, y0, x1, y1, true);
    pc::gr_clear_viewport();
    pc::gr_set_viewport(0, 0, graphics.max_x, graphics.max_y, true);
    for (int i = 0; i < MESSAGE_LINES; ++i)
        draw_text(static_cast<int16_t>(graphics.max_x / 2), static_cast<int16_t>(y0 + (2 + 2 * i) * h),
                  MESSAGE[i], 1, 2, 0, 0, 1, 1, 15);
    wait_for_key();
    if (saved) {
        pc::gr_put_image(x0, y0, saved, pc::COPY_PUT);
        std::free(saved);
    }
    pc::gr_set_viewport(left, top, right, bottom, clip);
}

double raise(int type, const char* name, double arg, double library_result) {
    MathErrorRecord error{type, name, arg, 0.0, library_result};
    if (report_math_error(error) == 1) return error.retval;
    const char* kind = (type >= MATH_DOMAIN && type <= MATH_PLOSS) ? MATH_ERROR_NAMES[type] : "";
    std::fprintf(stderr, "%s: %s error\n", name, kind);
    return library_result;
}

}  // namespace

int report_math_error(MathErrorRecord& error) {
    if (error.name != nullptr && std::strcmp(error.name, "acos") == 0) {
        if (error.arg1 <= -1.0) {
            error.retval = M_PI;
            return 1;
        }
        if (error.arg1 > 1.0) {
            error.retval = 0.0;
            return 1;
        }
    }
    if (pc::screen().graphics) {
        show_on_graphics();
        return 0;
    }
    pc::gotoxy(1, 10);
    pc::out_printf("\n %s\n", MESSAGE[0]);
    pc::out_printf(" %s\n", MESSAGE[1]);
    pc::out_printf("\n\n%s\n", MESSAGE[3]);
    wait_for_key();
    cursor_show(true);
    return 0;
}

double guarded_acos(double x) {
    if (x > 1.0 || x < -1.0) return raise(MATH_DOMAIN, "acos", x, NOT_A_NUMBER);
    return std::acos(x);
}

double guarded_asin(double x) {
    if (x > 1.0 || x < -1.0) {
        if (std::fabs(x) - 1.0 <= ROUNDING_OVERSHOOT) return x > 0 ? M_PI / 2 : -M_PI / 2;
        return raise(MATH_DOMAIN, "asin", x, NOT_A_NUMBER);
    }
    return std::asin(x);
}

double guarded_sqrt(double x) {
    if (x < 0.0) return raise(MATH_DOMAIN, "sqrt", x, NOT_A_NUMBER);
    return std::sqrt(x);
}

double guarded_log(double x) {
    if (x < 0.0) return raise(MATH_DOMAIN, "log", x, NOT_A_NUMBER);
    if (x == 0.0) return raise(MATH_SING, "log", x, -HUGE_VAL);
    return std::log(x);
}

double guarded_log10(double x) {
    if (x < 0.0) return raise(MATH_DOMAIN, "log10", x, NOT_A_NUMBER);
    if (x == 0.0) return raise(MATH_SING, "log10", x, -HUGE_VAL);
    return std::log10(x);
}
