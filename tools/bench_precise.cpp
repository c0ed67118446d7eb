// Times the precise ephemeris: the Sun, the Moon and the nine planets at one
// instant (a new instant every call: Earth, precession-nutation, sidereal
// time and the eleven places), the stars of a display at one instant, and a
// day of rise and set searches. Prints the minimum and the median of many
// runs; the aim for the eleven bodies is 50 microseconds.
#include <cstdio>

#include <erfa.h>
#include <vector>

#include "tools/bench_timing.h"
#include "precise/precise_moon.h"
#include "precise/precise_planets.h"
#include "precise/precise_rise_set.h"
#include "precise/precise_stars.h"
#include "precise/elp82b.h"
#include "precise/vsop87.h"

namespace {

volatile double sink;


}  // namespace

int main() {
    Observer o;
    o.latitude = 45.05;
    o.longitude = 93.21;
    // A new day every call (the Earth computed afresh), and the moments of an
    // animated display a minute apart. The Earth's node is kept from one
    // instant to the next, as the precise ephemeris keeps it.
    double step = 1.37;
    EarthNode node;
    auto all_bodies = [&](int i) {
        PreciseInstant instant;
        make_precise_instant(4569.5 + i * step, instant, nullptr, &node);
        double s = 0.0;
        for (int body = 0; body <= 10; ++body) {
            if (body == 3) continue;
            ApparentPlace p;
            if (body == 10)
                precise_moon_place(instant, &o, p);
            else
                precise_planet_place(body, instant, &o, p);
            s += p.ra + p.dec;
        }
        sink = s;
    };
    Figures bodies = measure(200, 50, all_bodies);
    std::printf("Sun, Moon and nine planets at one instant, a new day each: %.2f us (median %.2f us; aim 50 us)\n",
                bodies.min, bodies.median);
    step = 1.0 / 1440.0;
    bodies = measure(200, 50, all_bodies);
    std::printf("The same, moments a minute apart: %.2f us (median %.2f us)\n", bodies.min,
                bodies.median);

    Figures vsop = measure(200, 50, [&](int i) {
        double s = 0.0, pv[2][3];
        for (int body : {1, 2, 4, 5, 6, 7, 8}) {
            vsop87_heliocentric(body, 1234.5 + i * 1.37, pv);
            s += pv[0][0] + pv[1][0];
        }
        sink = s;
    });
    std::printf("VSOP87 series of Mercury to Neptune, position and velocity: %.2f us (median %.2f us)\n",
                vsop.min, vsop.median);
    Figures elp = measure(200, 50, [&](int i) {
        double pos[3];
        elp82b_geocentric(1234.5 + i * 1.37, pos);
        sink = pos[0];
    });
    std::printf("ELP 2000-82B series of the Moon, position: %.2f us (median %.2f us)\n", elp.min,
                elp.median);
    Figures earth = measure(200, 50, [&](int i) {
        double pvh[2][3], pvb[2][3];
        eraEpv00(2451545.0, 1234.5 + i * 1.37, pvh, pvb);
        sink = pvh[0][0];
    });
    std::printf("eraEpv00, the Earth: %.2f us (median %.2f us)\n", earth.min, earth.median);

    PreciseInstant instant;
    make_precise_instant(4569.5, instant);
    Figures stars = measure(50, 1, [&](int i) {
        StarTransform t;
        make_star_transform(instant, CATALOGUE_EQUINOX, t);
        double s = 0.0;
        for (int k = 0; k < 10000; ++k) {
            double ra, dec;
            star_place(t, (k % 2400) * 0.01, (k % 1800) * 0.1 - 90.0 + i * 1e-9, ra, dec);
            s += ra + dec;
        }
        sink = s;
    });
    std::printf("10,000 stars to the place of date: %.1f us (median %.1f us)\n", stars.min,
                stars.median);

    Figures rise_set = measure(20, 1, [&](int i) {
        double s = 0.0;
        for (int body = 0; body <= 10; ++body) {
            if (body == 3) continue;
            PreciseEvents ev = precise_body_events(body, 4569.0 + i, 4570.0 + i, o, &node);
            s += ev.rise + ev.set;
        }
        sink = s;
    });
    std::printf("Rise and set of the ten bodies for one date: %.0f us (median %.0f us)\n",
                rise_set.min, rise_set.median);
    return 0;
}
