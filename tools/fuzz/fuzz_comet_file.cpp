// The comet file reader on any text. Every comet it keeps must give finite
// positions, distances and a magnitude at moments across the accepted years
// (other moments than the reader's own check uses).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "ephemeris/comet_orbits.h"
#include "fuzz_input_file.h"
#include "timecal/calendar.h"

namespace {
void require_finite(double v) {
    if (!std::isfinite(v)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    const char* path = input.write(data, size);
    if (!path) return 0;
    int16_t count = 0;
    CometRecord* head = load_comet_file(path, count, classical_ephemeris());
    const DayNumber first = day_number_of(1, 1, FIRST_ACCEPTED_YEAR, 0, 0, 0);
    const DayNumber last = day_number_of(12, 31, LAST_ACCEPTED_YEAR, 23, 59, 59);
    int16_t seen = 0;
    for (CometRecord* c = head; c;) {
        ++seen;
        for (double f : {0.013, 0.377, 0.5, 0.861}) {
            const DayNumber d = first + (last - first) * f;
            double lon, lat, phase, sun, earth;
            comet_position(*c, d, lon, lat, phase);
            comet_distances(*c, d, sun, earth);
            for (double v : {lon, lat, phase, sun, earth, comet_magnitude(*c, d)}) require_finite(v);
        }
        CometRecord* next = c->next;
        delete c;
        c = next;
    }
    if (seen != count) std::abort();
    return 0;
}
