// Errors of the mathematical functions, and the guarded forms of the
// functions whose argument can leave its domain. Each guarded function detects
// the error itself and raises it through the handler the program installs;
// nothing here writes to the screen or waits.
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

// The handler returns 1 when it handled the error (retval stands) and 0 when
// the caller is to go on with the library's default result; whatever is to be
// said about the error the handler says itself (the program's writes the
// error's text, math_error_text, on the error output). With no handler
// installed every error takes the second way, silently.
using MathErrorHandler = int (*)(MathErrorRecord& error);
MathErrorHandler set_math_error_handler(MathErrorHandler handler);   // returns the one before

// An arc cosine pushed just outside -1..1 by rounding (an object on the
// meridian, at the zenith, an observer at a pole) is no error: fills retval
// with 0 or pi and returns true. Every handler answers these so.
bool quiet_arc_cosine(MathErrorRecord& error);

// "NAME: KIND error" of an error (kind DOMAIN, SING, ...), into a buffer of
// `size` bytes; returns the buffer.
char* math_error_text(const MathErrorRecord& error, char* buffer, int size);

double guarded_acos(double x);
double guarded_asin(double x);
double guarded_sqrt(double x);
double guarded_log(double x);
double guarded_log10(double x);

// In-line forms for the inner loops: the argument test here, the error path
// in the functions above.
inline double fast_acos(double x) { return x > 1.0 || x < -1.0 ? guarded_acos(x) : std::acos(x); }
inline double fast_asin(double x) { return x > 1.0 || x < -1.0 ? guarded_asin(x) : std::asin(x); }
