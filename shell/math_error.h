// The handler of errors of the mathematical functions, and the guarded forms
// of the functions whose argument can leave its domain. Each guarded function
// detects the error itself and hands the error record to report_math_error.
#pragma once
#include <cmath>

enum MathErrorKind : int {
    MATH_DOMAIN = 1, MATH_SING, MATH_OVERFLOW, MATH_UNDERFLOW, MATH_TLOSS, MATH_PLOSS
};

struct MathErrorRecord {
    int type;            // MathErrorKind
    const char* name;    // function name, e.g. "acos"
    double arg1, arg2;
    double retval;       // the result to return; the handler may replace it
};

// 1: handled, retval stands. 0: the caller writes "%s: %s error\n" on the error
// output and goes on with the library's default result.
int report_math_error(MathErrorRecord& error);

double guarded_acos(double x);
double guarded_asin(double x);
double guarded_sqrt(double x);
double guarded_log(double x);
double guarded_log10(double x);

// In-line forms for the inner loops: the argument test here, the error path
// in the functions above.
inline double fast_acos(double x) { return x > 1.0 || x < -1.0 ? guarded_acos(x) : std::acos(x); }
inline double fast_asin(double x) { return x > 1.0 || x < -1.0 ? guarded_asin(x) : std::asin(x); }
