#include "solar/orbit_views.h"

#include <cstdio>

#include "catalogue/comet_file.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/sun_planets.h"
#include "services/symbol_tables.h"
#include "sky/graphics_layer.h"
#include "sky/projections.h"
#include "sky/symbols.h"

void clear_orbit_view(OrbitPoints& points, CometRecord* comets) {
    clear_graphics();
    // Both coordinates: a symbol standing at x = -1 still shows its right
    // half, and is erased like any other.
    for (OrbitPoint& p : points) p.x = p.y = -1;
    for (CometRecord* c = comets; c != nullptr; c = c->next) c->screen_x = c->screen_y = -1;
}

void format_scale_label(int16_t scale, char* text, size_t size) {
    std::snprintf(text, size, "%3d AU", scale);
}

void draw_scale_label(int16_t scale) {
    char text[16];
    format_scale_label(scale, text, sizeof text);
    draw_text(1, 1, text, {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::TOP_TEXT, DARK_GREY});
}

namespace {
// Erase (or repaint) at the last point, then place and draw at the new one.
void move_object(OrbitView view, int16_t kind, double longitude, double radius, double height,
                 const OrbitFrame& frame, int16_t& x, int16_t& y) {
    const Symbol symbol{kind, 0, 0.0};
    SymbolStyle plain = frame.style;
    plain.enlarged = false;
    if (x != -1 || y != -1) redraw_symbol_at({x, y}, symbol, plain);
    const ScreenPoint at = view == OrbitView::Top
                               ? plot_orbit_top(longitude, radius, frame.scale, symbol, plain)
                               : plot_orbit_edge(longitude, radius, height, frame.scale, symbol, plain);
    x = at.x;
    y = at.y;
}
}  // namespace

void draw_orbit_objects(OrbitView view, OrbitPoints& points, const OrbitFrame& frame) {
    const Ephemeris& ephemeris = *frame.ephemeris;
    const int16_t* body_on = frame.body_on;
    const DayNumber day_number = frame.day_number;
    // The Sun stands still in the middle and is always drawn plainly.
    if (body_on[BODY_SUN] == 1) {
        SymbolStyle plainly = frame.style;
        plainly.trails = true;
        const ScreenPoint at = plot_orbit_top(0.0, 0.0, 1.0, {SYMBOL_SUN, 0, 0.0}, plainly);
        points[0].x = at.x;
        points[0].y = at.y;
    }

    for (int body = BODY_MERCURY; body <= BODY_PLUTO; ++body) {
        if (body_on[body] != 1) continue;
        double height = 0.0;
        if (view == OrbitView::Edge && body != BODY_EARTH)
            height = ephemeris.body_orbit_height(body, day_number);
        double longitude, radius;
        ephemeris.body_orbit_place(body, day_number, longitude, radius);
        move_object(view, static_cast<int16_t>(body), longitude, radius, height, frame,
                    points[body].x, points[body].y);
    }

    if (!frame.comets_on) return;
    for (CometRecord* c = frame.comets; c != nullptr; c = c->next) {
        double longitude, radius, height;
        ephemeris.comet_orbit_place(*c, day_number, longitude, radius, height);
        move_object(view, c->comet_kind, longitude, radius, height, frame, c->screen_x,
                    c->screen_y);
    }
}
