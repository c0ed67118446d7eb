// The comet file reader on any text, with the classical and with the precise
// ephemeris. Every comet it keeps must give finite positions, distances and a
// magnitude at moments across the accepted years (other moments than the
// reader's own check uses).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "catalogue/comet_file.h"
#include "ephemeris/classical_ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "precise/precise_ephemeris.h"
#include "fuzz_input_file.h"
#include "timecal/calendar.h"

namespace {
void require_finite(double v) {
    if (!std::isfinite(v)) std::abort();
}

void check_comet(const Ephemeris& ephemeris, const CometRecord& c) {
    const Observer observer;
    const DayNumber first = day_number_of(1, 1, FIRST_ACCEPTED_YEAR, 0, 0, 0);
    const DayNumber last = day_number_of(12, 31, LAST_ACCEPTED_YEAR, 23, 59, 59);
    for (double f : {0.013, 0.377, 0.5, 0.861}) {
        const DayNumber d = first + (last - first) * f;
        double lon, lat, phase, sun, earth, ra, dec;
        comet_position(c, d, lon, lat, phase);
        ephemeris.comet_distances(c, observer, d, sun, earth);
        ephemeris.comet_sky_place(c, observer, d, ra, dec);
        for (double v : {lon, lat, phase, sun, earth, ra, dec,
                         ephemeris.comet_magnitude(c, observer, d)})
            require_finite(v);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzInputFile input;
    const char* path = input.write(data, size);
    if (!path) return 0;
    static const ClassicalEphemeris classical;
    static const PreciseEphemeris precise;
    for (const Ephemeris* ephemeris : {static_cast<const Ephemeris*>(&classical),
                                       static_cast<const Ephemeris*>(&precise)}) {
        int16_t count = 0;
        CometRecord* head = load_comet_file(path, count, *ephemeris);
        int16_t seen = 0;
        for (CometRecord* c = head; c;) {
            ++seen;
            check_comet(*ephemeris, *c);
            CometRecord* next = c->next;
            delete c;
            c = next;
        }
        if (seen != count) std::abort();
    }
    return 0;
}
