// Zoom and tilt of the moons' picture, and the moons on their tilted orbits.
#include "solar/moon_view.h"

#include <cmath>

#include "services/key_codes.h"
#include "solar/body_sizes.h"
#include "timecal/calendar.h"

namespace {
double jupiter_km() { return SIZE_OBJECTS[SIZE_JUPITER].diameter_km; }
constexpr double START_ZOOM = 50.0;
constexpr double TILT_STEP = 0.05;
constexpr double HIDING_TILT = 0.09;        // at most this tilt a moon can pass behind the disc
constexpr int EXTENDED = 256;
}  // namespace

MoonView initial_moon_view() { return {START_ZOOM, jupiter_km() * START_ZOOM, 0.2, true}; }

DayNumber moon_epoch() { return day_number_of(1, 0, 1984, 0, 0, 0); }

double jupiter_drawn_diameter(int max_x, double width) { return max_x * jupiter_km() / width; }

int moon_half_size(int moon, int max_x, double width) {
    const double s = 7.0 + max_x * SIZE_OBJECTS[JUPITER_MOONS[moon].size_object].diameter_km / width;
    return static_cast<int>(s / 2.0);
}

MoonPlace moon_place(int moon, DayNumber t, int max_x, int max_y, double width, double tilt) {
    const JupiterMoon& m = JUPITER_MOONS[moon];
    const double j = jupiter_drawn_diameter(max_x, width);
    const int cx = max_x / 2, cy = max_y / 2;
    const double u = 2.0 * M_PI / m.period * (t - moon_epoch()) + m.epoch_angle;
    MoonPlace p;
    p.x = static_cast<int>(std::sin(u) * m.orbit_factor * j) + cx;
    // Positive cos u is the near side of the orbit, below the centre.
    p.y = static_cast<int>(static_cast<int>(std::cos(u) * m.orbit_factor * j) * tilt) + cy;
    p.hidden = tilt <= HIDING_TILT && std::abs(p.x - cx) <= j / 2.0 && std::cos(u) <= 0.0;
    return p;
}

MoonStep moon_command(int code, MoonView& view, bool& trails, bool& first_frame) {
    auto view_changed = [&](MoonStep step) {
        if (trails) first_frame = true;
        return step;
    };
    switch (code) {
    case EXTENDED + KEY_UP: case KEY_UP: case 1:    // Up, "H", left button
        view.tilt += TILT_STEP;
        if (view.tilt > 1.0) view.tilt = 1.0;
        return view_changed(MOON_REDRAW_AND_FRAME);
    case EXTENDED + KEY_DOWN: case KEY_DOWN: case 2:    // Down, "P", right button
        view.tilt -= TILT_STEP;
        if (view.tilt < 0.02) view.tilt = 0.0;
        return view_changed(MOON_REDRAW_AND_FRAME);
    case KEY_ESC: case 3:
        return MOON_LEAVE;
    case 't': case 'T': case 4:
        trails = !trails;
        if (trails) first_frame = true;
        return MOON_REDRAW_AND_FRAME;
    case '+': case 5:
        if (view.width < 2.0 * jupiter_km()) return MOON_SKIP;
        view.width *= 0.9;
        view.zoom *= 0.9;
        return view_changed(MOON_REDRAW_ONLY);
    case '-': case 6: case '*': {
        if (view.width >= 150.0 * jupiter_km()) return MOON_SKIP;
        const double factor = code == '*' ? 1.5 : 1.1;
        view.width *= factor;
        view.zoom *= factor;
        return view_changed(MOON_REDRAW_ONLY);
    }
    case 'r': case 'R': case 7:
        view.zoom = START_ZOOM;
        view.width = jupiter_km() * START_ZOOM;
        return view_changed(MOON_REDRAW_AND_FRAME);
    case 'l': case 'L':
        return MOON_PRINT;
    case 'o': case 'O':
        view.show_orbits = !view.show_orbits;
        return view_changed(MOON_REDRAW_AND_FRAME);
    default:
        return MOON_FRAME;
    }
}
