// The precise timer rests on the platform's monotonic clock (well below a
// microsecond of resolution): a reading is that clock expressed in counts of
// the interval timer, kept to 32 bits, so one tick is 65536 counts and the
// readings wrap after about an hour, exactly as the timer's do.
#include "shell/precise_timer.h"

#include <cmath>

#include "platform/pc_system.h"

namespace {
constexpr double TIMER_COUNTS_PER_SECOND = 1193181.667;
}

uint32_t precise_timer_read() {
    double counts = std::floor(pc::monotonic_seconds() * TIMER_COUNTS_PER_SECOND);
    double wrapped = std::fmod(counts, 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

double elapsed_ms(uint32_t start, uint32_t end) {
    uint32_t counts = end - start;
    return counts * 1000.0 / TIMER_COUNTS_PER_SECOND;
}
