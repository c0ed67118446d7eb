// The comet file reader on any text, with the classical and with the precise
// ephemeris. Every comet it keeps must give finite positions, distances and a
// magnitude at moments across the accepted years (other moments than the
// reader's own check uses).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "catalogue/comet_file.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/sky_places.h"
#include "fuzz_input_file.h"
#include "timecal/calendar.h"

namespace {
void require_finite(double v) {
    if (!std::isfinite(v)) std::abort();
}

void check_comet(const CometRecord& c) {
    const DayNumber first = day_number_of(1, 1, FIRST_ACCEPTED_YEAR, 0, 0, 0);
    const DayNumber last = day_number_of(12, 31, LAST_ACCEPTED_YEAR, 23, 59, 59);
    for (double f : {0.013, 0.377, 0.5, 0.861}) {
        const DayNumber d = first + (last - first) * f;
        double lon, lat, phase, sun, earth, ra, dec;
        comet_position(c, d, lon, lat, phase);
        comet_distances(c, d, sun, earth);
        comet_sky_place(c, d, ra, dec);
        for (double v : {lon, lat, phase, sun, earth, ra, dec, comet_magnitude(c, d)})
            require_finite(v);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    const char* path = input.write(data, size);
    if (!path) return 0;
    for (EphemerisMode mode : {EPHEMERIS_CLASSICAL, EPHEMERIS_PRECISE}) {
        set_ephemeris_mode(mode);
        int16_t count = 0;
        CometRecord* head = load_comet_file(path, count);
        int16_t seen = 0;
        for (CometRecord* c = head; c;) {
            ++seen;
            check_comet(*c);
            CometRecord* next = c->next;
            delete c;
            c = next;
        }
        if (seen != count) std::abort();
    }
    return 0;
}
