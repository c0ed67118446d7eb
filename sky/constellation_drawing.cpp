// Outlines are drawn straight in light green (erased in black) with the
// library's line, between points projected by the display's own geometry.
// The pixels at both ends are put back after each line, so the stars at a
// figure's corners keep their colours.
#include "sky/constellation_drawing.h"

#include <cstdlib>

#include "catalogue/constellations.h"
#include "ephemeris/angles.h"
#include "platform/graphics_device.h"
#include "services/colours.h"
#include "sky/graphics_layer.h"
#include "sky/projections.h"

namespace {

constexpr int16_t VIEW_HORIZON = 0, VIEW_MAP = 2;   // 1 is the Zenith view
constexpr int OUTLINE_COLOUR = LIGHT_GREEN;

void outline_line(int x1, int y1, int x2, int y2) {
    int end1 = pc::gr_get_pixel(x1, y1), end2 = pc::gr_get_pixel(x2, y2);
    pc::gr_line(x1, y1, x2, y2);
    pc::gr_put_pixel(x1, y1, end1);
    pc::gr_put_pixel(x2, y2, end2);
}

}  // namespace

void draw_constellation_outline(const OutlineView& view, const char* name, bool on) {
    const ConstellationOutline* outline = name ? find_constellation_outline(name) : nullptr;
    if (!outline) return;
    pc::gr_set_colour(on ? OUTLINE_COLOUR : 0);
    const Ephemeris& ephemeris = *view.ephemeris;
    const ObserverFrame frame = ephemeris.observer_frame(Observer{view.latitude, view.longitude},
                                                         view.day_number, view.gmt_hours);
    const Symbol place_only;   // no symbol: only the point is wanted
    const SymbolStyle plain;
    int16_t prev_x = -1, prev_y = -1;
    bool pen_down = true;
    for (int i = 0; i < outline->point_count && i < OUTLINE_POINTS_MAX; ++i) {
        const OutlinePoint& p = outline->points[i];
        if (p.ra < 0.0f) {
            pen_down = false;
            continue;
        }
        double ra, dec;
        ephemeris.star_sky_place(p.ra, p.dec, view.day_number, ra, dec);
        ScreenPoint at;
        if (view.view == VIEW_MAP) {
            at = project_sky_map(ra, dec, view.sky.map_window, place_only, plain);
        } else {
            double alt, az;
            equatorial_to_horizontal(frame, ra, dec, alt, az);
            if (view.view == VIEW_HORIZON)
                at = project_horizon(alt, az, view.sky.horizon_azimuth, place_only, plain);
            else
                at = project_zenith(alt, az, view.sky.zenith_angle, place_only, plain);
        }
        const int16_t x = at.x, y = at.y;
        bool both = prev_x > 0 && prev_y > 0 && x > 0 && y > 0;
        bool near = view.view != VIEW_MAP || std::abs(x - prev_x) < pc::gr_max_x() / 2;
        if (pen_down && both && near) outline_line(prev_x, prev_y, x, y);
        prev_x = x;
        prev_y = y;
        pen_down = true;
    }
}

void draw_all_outlines(const OutlineView& view, bool on) {
    for (const ConstellationOutline& outline : CONSTELLATION_OUTLINES)
        draw_constellation_outline(view, outline.name, on);
}
