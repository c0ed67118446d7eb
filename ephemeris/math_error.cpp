// Errors of the mathematical functions: detected here and handed to the
// installed handler, which reports them.
#include "ephemeris/math_error.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "services/handler_slot.h"


namespace {

const char* const MATH_ERROR_NAMES[] = {"", "DOMAIN", "SING", "OVERFLOW", "UNDERFLOW", "TLOSS",
                                        "PLOSS"};

// Arguments this close beyond +-1 come from rounding in a sum of products
// whose exact value is +-1; they are not a real domain error.
constexpr double ROUNDING_OVERSHOOT = 1e-12;

const double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

services::HandlerSlot<MathErrorHandler> math_error_handler;

double raise(int type, const char* name, double arg, double library_result) {
    MathErrorRecord error{type, name, arg, 0.0, library_result};
    if (quiet_arc_cosine(error)) return error.retval;
    if (MathErrorHandler handler = math_error_handler.get(); handler && handler(error) == 1) return error.retval;
    return library_result;
}

}  // namespace

MathErrorHandler set_math_error_handler(MathErrorHandler handler) { return math_error_handler.set(handler); }

char* math_error_text(const MathErrorRecord& error, char* buffer, int size) {
    const int type = error.type;
    const char* kind = (type >= MATH_DOMAIN && type <= MATH_PLOSS) ? MATH_ERROR_NAMES[type] : "";
    std::snprintf(buffer, static_cast<size_t>(size), "%s: %s error",
                  error.name ? error.name : "", kind);
    return buffer;
}

bool quiet_arc_cosine(MathErrorRecord& error) {
    if (error.name == nullptr || std::strcmp(error.name, "acos") != 0) return false;
    if (error.arg1 <= -1.0) {
        error.retval = M_PI;
        return true;
    }
    if (error.arg1 > 1.0) {
        error.retval = 0.0;
        return true;
    }
    return false;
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
