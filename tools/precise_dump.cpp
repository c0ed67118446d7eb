// Prints the precise ephemeris for the moments and observers read from the
// standard input, for tools/precise_accuracy.py to compare with an outside
// reference. Each input line is one request:
//
//   P DAY_NUMBER LATITUDE LONGITUDE   apparent topocentric places of the Sun,
//                                     the planets (not the Earth) and the Moon:
//                                     "BODY RA_HOURS DEC_DEGREES MAGNITUDE"
//   R DAY_NUMBER LATITUDE LONGITUDE   rise and set in [DAY_NUMBER, +1 day):
//                                     "BODY RISE SET" as day numbers, "-" for none
//
// Longitude positive west, day numbers of UT (1.0 is 1 January 1980 0h).
#include <cstdio>

#include "ephemeris/delta_t.h"
#include "ephemeris/precise_magnitudes.h"
#include "ephemeris/precise_moon.h"
#include "ephemeris/precise_rise_set.h"

int main() {
    char kind;
    double day, latitude, longitude;
    while (std::scanf(" %c %lf %lf %lf", &kind, &day, &latitude, &longitude) == 4) {
        Observer o;
        o.latitude = latitude;
        o.longitude = longitude;
        for (int body = 0; body <= 10; ++body) {
            if (body == 3) continue;
            if (kind == 'P') {
                const PreciseInstant& instant = precise_instant(day);
                ApparentPlace p;
                if (body == 10)
                    precise_moon_place(instant, &o, p);
                else
                    precise_planet_place(body, instant, &o, p);
                double year = decimal_year_of_jd(instant.tt + 2451545.0);
                std::printf("%d %.9f %.9f %.3f\n", body, p.ra, p.dec, precise_magnitude(body, p, year));
            } else {
                PreciseEvents ev = precise_body_events(body, day, day + 1.0, o);
                std::printf("%d ", body);
                if (ev.has_rise) std::printf("%.7f ", ev.rise); else std::printf("- ");
                if (ev.has_set) std::printf("%.7f\n", ev.set); else std::printf("-\n");
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
