// Errors of the mathematical functions. An arc cosine pushed just outside
// -1..1 by rounding (an object on the meridian, at the zenith, an observer at
// a pole) is answered quietly with 0 or pi; every other error is shown on the
// text screen, waits for a key and lets the computation go on with the
// library's own result.
#include "shell/math_error.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/console.h"
#include "shell/console_services.h"

namespace {

const char* const MATH_ERROR_NAMES[] = {"", "DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS",
                                        "PLOSS"};

// Arguments this close beyond +-1 come from rounding in a sum of products
// whose exact value is +-1; they are not a real domain error.
constexpr double ROUNDING_OVERSHOOT = 1e-12;

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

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
    pc::gotoxy(1, 10);
    pc::out_puts("\n TELURA has encountered an internal Math error.\n");
    pc::out_puts(" If problem is reproducable, please send me the details.\n");
    pc::out_puts("\n\nPress a key\n");
    if (pc::getch() == 0) pc::getch();   // an extended key: its scan code too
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
