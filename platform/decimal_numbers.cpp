#include "platform/decimal_numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pc {
namespace {

bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double decimal_real(const char* text, const char** end) {
    if (end) *end = text;
    if (text == nullptr) return 0.0;
    const char* p = text;
    while (blank(*p)) ++p;
    std::string number;
    if (*p == '+' || *p == '-') number += *p++;
    bool digits = false;
    while (digit(*p)) number += *p++, digits = true;
    if (*p == '.') {
        number += *p++;
        while (digit(*p)) number += *p++, digits = true;
    }
    if (!digits) return 0.0;
    if ((*p == 'e' || *p == 'E') &&
        (digit(p[1]) || ((p[1] == '+' || p[1] == '-') && digit(p[2])))) {
        number += *p++;
        if (*p == '+' || *p == '-') number += *p++;
        while (digit(*p)) number += *p++;
    }
    if (end) *end = p;
    // Only the decimal characters collected above reach the conversion.
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
    return value;
}

int16_t decimal_int16(const char* text) {
    if (text == nullptr) return 0;
    const char* p = text;
    while (blank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long value = 0;
    for (; digit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > 32768) value = 32768;   // past either limit: saturate
    }
    if (negative) value = -value;
    if (value > INT16_MAX) value = INT16_MAX;
    if (value < INT16_MIN) value = INT16_MIN;
    return static_cast<int16_t>(value);
}

}  // namespace pc
