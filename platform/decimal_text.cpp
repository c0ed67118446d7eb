#include "platform/decimal_text.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pc {

namespace {
bool digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double read_decimal(const char* text, const char** end) {
    std::string number;
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '+' || *p == '-') number += *p++;
    bool digits = false;
    while (digit(*p)) number += *p++, digits = true;
    if (*p == '.') {
        number += *p++;
        while (digit(*p)) number += *p++, digits = true;
    }
    if (!digits) {
        if (end) *end = text;
        return 0.0;
    }
    // An exponent counts only with its digits: "2e" is the number 2 and an "e".
    if ((*p == 'e' || *p == 'E') &&
        (digit(p[1]) || ((p[1] == '+' || p[1] == '-') && digit(p[2])))) {
        number += *p++;
        if (*p == '+' || *p == '-') number += *p++;
        while (digit(*p)) number += *p++;
    }
    if (end) *end = p;
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
    return value;
}

}  // namespace pc
