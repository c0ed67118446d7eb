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

void draw_constellation_outline(const Ephemeris& ephemeris, int16_t view, const char* name, bool on,
                                double longitude, double latitude, double view_azimuth,
                                DayNumber day_number, double gmt_hours, const MapWindow& window,
                                bool enlarged) {
    const ConstellationOutline* outline = name ? find_constellation_outline(name) : nullptr;
    if (!outline) return;
    Observer observer;
    observer.latitude = latitude;
    observer.longitude = longitude;
    const ObserverFrame frame = ephemeris.observer_frame(observer, day_number, gmt_hours);
    pc::gr_set_colour(on ? OUTLINE_COLOUR : 0);
    int16_t prev_x = -1, prev_y = -1;
    bool pen_down = true;
    for (int i = 0; i < outline->point_count && i < OUTLINE_POINTS_MAX; ++i) {
        const OutlinePoint& p = outline->points[i];
        if (p.ra < 0.0f) {
            pen_down = false;
            continue;
        }
        double ra, dec;
        ephemeris.star_sky_place(p.ra, p.dec, day_number, ra, dec);
        int16_t x, y;
        if (view == VIEW_MAP) {
            project_sky_map(ra, dec, -1, true, x, y, 0, window, enlarged, 0.0);
        } else {
            double alt, az;
            equatorial_to_horizontal(frame, ra, dec, alt, az);
            if (view == VIEW_HORIZON)
                project_horizon(alt, az, view_azimuth, -1, true, x, y, 0, enlarged, 0.0);
            else
                project_zenith(alt, az, -1, true, x, y, 0, enlarged, 0.0);
        }
        bool both = prev_x > 0 && prev_y > 0 && x > 0 && y > 0;
        bool near = view != VIEW_MAP || std::abs(x - prev_x) < graphics.max_x / 2;
        if (pen_down && both && near) outline_line(prev_x, prev_y, x, y);
        prev_x = x;
        prev_y = y;
        pen_down = true;
    }
}

void draw_all_outlines(const Ephemeris& ephemeris, int16_t view, bool on, double longitude,
                       double latitude, double view_azimuth, DayNumber day_number, double gmt_hours,
                       const MapWindow& window, bool enlarged) {
    for (const ConstellationOutline& outline : CONSTELLATION_OUTLINES)
        draw_constellation_outline(ephemeris, view, outline.name, on, longitude, latitude,
                                   view_azimuth, day_number, gmt_hours, window, enlarged);
}
