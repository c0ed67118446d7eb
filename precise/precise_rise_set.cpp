// Rise, transit and set by search on the precise positions.
#include "precise/precise_rise_set.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <vector>

#include "precise/precise_moon.h"
#include "precise/precise_planets.h"
#include "ephemeris/sun_planets.h"
#include "timecal/calendar.h"
#include "timecal/time_stepping.h"

namespace {

constexpr double SECOND = 1.0 / 86400.0;
constexpr int MAX_REFINE_STEPS = 60;

struct Sample {
    double t;          // day number
    double height;     // altitude above the standard altitude, degrees
    double hour_angle; // local hour angle, radians -pi..pi
};

class Search {
public:
    Search(int body, DayNumber start, const Observer& observer, EarthNode* node)
        : body_(body), observer_(observer), node_(node ? *node : own_node_) {
        make_precise_instant(start, frame_, nullptr, &node_);
    }

    Sample at(double t) {
        PreciseInstant instant;
        make_precise_instant(t, instant, &frame_, &node_);
        ApparentPlace place;
        if (body_ == BODY_MOON)
            precise_moon_place(instant, &observer_, place);
        else
            precise_planet_place(body_, instant, &observer_, place);
        double alt, az;
        precise_horizontal(instant, observer_, place.ra, place.dec, alt, az);
        double ha = instant.gast - observer_.longitude * ERFA_DD2R - place.ra * 15.0 * ERFA_DD2R;
        return {t, alt - standard_altitude(body_, place.distance), eraAnpm(ha)};
    }

    // The crossing of zero by `value` between two samples of opposite sign,
    // by the Illinois form of false position.
    template <typename Value>
    double refine(Sample a, Sample b, Value value) {
        double fa = value(a), fb = value(b);
        int side = 0;
        for (int step = 0; step < MAX_REFINE_STEPS && b.t - a.t > SECOND; ++step) {
            double t = (a.t * fb - b.t * fa) / (fb - fa);
            if (!(t > a.t && t < b.t)) t = 0.5 * (a.t + b.t);
            Sample m = at(t);
            double fm = value(m);
            if ((fm > 0.0) == (fb > 0.0)) {
                b = m;
                fb = fm;
                if (side == -1) fa *= 0.5;
                side = -1;
            } else {
                a = m;
                fa = fm;
                if (side == 1) fb *= 0.5;
                side = 1;
            }
        }
        return (a.t * fb - b.t * fa) / (fb - fa);
    }

private:
    int body_;
    Observer observer_;
    EarthNode own_node_;
    EarthNode& node_;
    PreciseInstant frame_;
};

double height_of(const Sample& s) { return s.height; }
double hour_angle_of_sample(const Sample& s) { return s.hour_angle; }

}  // namespace

double standard_altitude(int body, double distance) {
    // The radii of the Sun and the Moon of The Astronomical Almanac (its
    // semi-diameters: 15' 59.63" at 1 AU; 0.2725 of the Earth's radius).
    constexpr double SUN_RADIUS_KM = 696000.0, MOON_RADIUS_KM = 1737.4;
    const double radius = body == 0 ? SUN_RADIUS_KM : (body == 10 ? MOON_RADIUS_KM : 0.0);
    return STANDARD_ALTITUDE - std::asin(radius / (distance * KM_PER_AU)) * ERFA_DR2D;
}

double altitude_above_standard(int body, DayNumber day_number, const Observer& observer,
                               EarthNode* node) {
    return Search(body, day_number, observer, node).at(day_number).height;
}

PreciseEvents precise_body_events(int body, DayNumber start, DayNumber end,
                                  const Observer& observer, EarthNode* node) {
    PreciseEvents ev;
    if (!(end > start) || body == 3 || body < 0 || body > 10) return ev;
    Search search(body, start, observer, node);
    const int steps = static_cast<int>(std::ceil((end - start) * 24.0 - 1e-9));
    std::vector<Sample> s;
    s.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) s.push_back(search.at(start + (end - start) * i / steps));

    // Crossings of the standard altitude, in time order, each with its sense.
    struct Crossing { double t; bool rising; };
    std::vector<Crossing> crossings;
    for (int i = 0; i < steps; ++i) {
        const Sample &a = s[i], &b = s[i + 1];
        // Upper transit: the hour angle passes from negative to positive
        // (a jump from +pi to -pi is the lower transit).
        if (!ev.has_transit && a.hour_angle < 0.0 && b.hour_angle >= 0.0 &&
            b.hour_angle - a.hour_angle < M_PI) {
            ev.has_transit = true;
            ev.transit = search.refine(a, b, hour_angle_of_sample);
        }
        bool up_a = a.height > 0.0, up_b = b.height > 0.0;
        if (up_a != up_b) {
            crossings.push_back({search.refine(a, b, height_of), up_b});
        } else {
            // A pass above (or dip below) the standard altitude between two
            // samples on the same side: look at the parabola through three
            // samples and, where its turning point lies on the other side,
            // take the exact value there.
            const Sample& c = i + 2 <= steps ? s[i + 2] : (i > 0 ? s[i - 1] : b);
            if (&c == &b) continue;
            double x0 = a.t, x1 = b.t, x2 = c.t;
            double d1 = (b.height - a.height) / (x1 - x0);
            double d2 = ((c.height - b.height) / (x2 - x1) - d1) / (x2 - x0);
            if (d2 == 0.0) continue;
            double tv = 0.5 * (x0 + x1) - d1 / (2.0 * d2);
            if (!(tv > x0 && tv < x1)) continue;
            Sample v = search.at(tv);
            if ((v.height > 0.0) == up_a) continue;
            crossings.push_back({search.refine(a, v, height_of), !up_a});
            crossings.push_back({search.refine(v, b, height_of), up_a});
        }
    }

    ev.up_at_start = s[0].height > 0.0;
    bool up = ev.up_at_start;
    double since = start;
    for (const Crossing& c : crossings) {
        if (c.rising) {
            if (!ev.has_rise) { ev.has_rise = true; ev.rise = c.t; }
            since = c.t;
        } else {
            if (!ev.has_set) { ev.has_set = true; ev.set = c.t; }
            if (up) ev.hours_up += (c.t - since) * 24.0;
        }
        up = c.rising;
    }
    if (up) ev.hours_up += (end - since) * 24.0;
    return ev;
}

RiseSet precise_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                         double latitude, double longitude, double local_hours, EarthNode* node) {
    RiseSet result;
    // The local date from its midnight to the next: 23 or 25 hours on the
    // days of a daylight-saving switch.
    const int16_t m = static_cast<int16_t>(month), d = static_cast<int16_t>(day),
                  y = static_cast<int16_t>(year);
    const CivilTime midnight = gmt_of_local(zone, {m, d, y, 0, 0, 0});
    const CivilTime next = gmt_of_local(zone, {m, static_cast<int16_t>(d + 1), y, 0, 0, 0});
    const DayNumber start = day_number_of(midnight.month, midnight.day, midnight.year,
                                          midnight.hour, midnight.minute, midnight.second);
    const DayNumber end =
        day_number_of(next.month, next.day, next.year, next.hour, next.minute, next.second);
    const int start_offset = civil_offset_at(zone, midnight).seconds_east;
    // Local clock hours since midnight of a moment of the date.
    auto local_hours_of = [&](DayNumber t) {
        CivilTime at = midnight;
        step_time(at, 1, static_cast<int>(std::lround((t - start) * 86400.0)));
        return (t - start) * 24.0 + (civil_offset_at(zone, at).seconds_east - start_offset) / 3600.0;
    };
    const Observer observer{latitude, longitude};
    PreciseEvents ev = precise_body_events(body, start, end, observer, node);
    result.has_rise = ev.has_rise;
    result.has_set = ev.has_set;
    result.rise = ev.has_rise ? local_hours_of(ev.rise) : 0.0;
    result.set = ev.has_set ? local_hours_of(ev.set) : 0.0;
    result.time_up = ev.hours_up;
    if (!ev.has_rise && !ev.has_set) {
        result.kind = ev.up_at_start ? RISE_SET_NEVER_SETS : RISE_SET_NEVER_RISES;
        result.rise = result.set = ev.up_at_start ? NEVER_SETS : NEVER_RISES;
        result.time_up = ev.up_at_start ? 24.0 : 0.0;
        return result;
    }
    result.kind = RISE_SET_NORMAL;
    // The moment of the local time given: after a switch the clock is an
    // hour off the hours since midnight.
    const DayNumber guess = start + local_hours / 24.0;
    const DayNumber now = guess - (local_hours_of(guess) - local_hours) / 24.0;
    result.up_now = altitude_above_standard(body, now, observer, node) > 0.0;
    return result;
}
