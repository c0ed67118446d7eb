// A projected point into the x and y a test keeps.
#pragma once
#include <cstdint>

#include "sky/symbols.h"

inline void put_point(int16_t& x, int16_t& y, ScreenPoint at) {
    x = at.x;
    y = at.y;
}
