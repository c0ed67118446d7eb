// Horizon: orthographic view onto the vertical plane facing the view
// direction. Zenith: the sky above the zenith angle seen from below, north up
// and east left. Sky Map: linear in right ascension (growing to the left) and
// declination. Every real-to-pixel conversion truncates toward zero.
#include "sky/projections.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ephemeris/angles.h"
#include "platform/graphics_device.h"
#include "services/colours.h"
#include "services/symbol_tables.h"
#include "sky/graphics_layer.h"
#include "sky/status_lines.h"
#include "sky/symbols.h"
#include "timecal/time_stepping.h"

namespace {

// Truncation toward zero into the pixel range, saturating far outside it.
int16_t pixel(double v) {
    if (!(v > -32768.0)) return -32768;
    if (v > 32767.0) return 32767;
    return static_cast<int16_t>(v);
}

// The rule every projection draws an object by, once its point is known.
ScreenPoint draw_object(ScreenPoint at, const Symbol& symbol, const SymbolStyle& style) {
    const int16_t kind = symbol.kind;
    if (kind < 0) return at;
    bool star = kind >= SYMBOL_STAR_CLASS_1 && kind <= SYMBOL_STAR_CLASS_4;
    if (!style.trails && star && pc::gr_get_pixel(at.x, at.y) != 0)
        return ScreenPoint{};       // never draw a star onto something already drawn
    draw_symbol(symbol, at, symbol_colour(symbol, style), style);
    return at;
}

// The Solar Orbits symbols: no pixel test, Moon phase 0, never enlarged.
ScreenPoint plot_orbit_symbol(ScreenPoint at, const Symbol& symbol, const SymbolStyle& style) {
    if (symbol.kind < 0) return at;
    SymbolStyle plain = style;
    plain.enlarged = false;
    const Symbol shape{symbol.kind, 0, 0.0};
    draw_symbol(shape, at, symbol_colour(shape, plain), plain);
    return at;
}

// Compass names clockwise from north.
const char* const COMPASS[8] = {"North", "N-East", "East", "S-East",
                                "South", "S-West", "West", "N-West"};

int compass_index(double azimuth) {
    long k = std::lround(azimuth / 45.0) % 8;
    return static_cast<int>(k < 0 ? k + 8 : k);
}

int16_t map_margin(int max_x) { return pixel(max_x * MAP_MARGIN); }

void replace_label(char (&label)[ANGLE_TEXT_SIZE], const char* text, int16_t x, int16_t y,
                   int16_t horizontal, int16_t vertical) {
    draw_text(x, y, label, {pc::DEFAULT_FONT, 1, 2, horizontal, vertical, BLACK});
    std::snprintf(label, sizeof label, "%s", text);
    draw_text(x, y, label, {pc::DEFAULT_FONT, 1, 2, horizontal, vertical, DARK_GREY});
}

}  // namespace

double horizon_lowest_altitude() { return 0.0; }

ScreenPoint project_horizon(double alt, double az, double view_azimuth, const Symbol& symbol,
                            const SymbolStyle& style) {
    if (alt < horizon_lowest_altitude()) return ScreenPoint{};
    double lo = view_azimuth - 90.0, hi = view_azimuth + 90.0;
    bool wraps = lo < 0.0;
    if (hi > 360.0) {
        hi -= 360.0;
        wraps = true;
    }
    bool visible = wraps ? (az >= (lo < 0.0 ? lo + 360.0 : lo) || az <= hi) : (lo <= az && az <= hi);
    if (!visible) return ScreenPoint{};
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    int cx = max_x / 2;
    const ScreenPoint at{
        pixel(cx + (max_x - 20) * std::cos(alt * RAD_PER_DEG) *
                       std::cos((view_azimuth + 90.0 - az) * RAD_PER_DEG) / 2),
        pixel(max_y - ((max_y - 40) * std::sin(alt * RAD_PER_DEG) + 30))};
    return draw_object(at, symbol, style);
}

ScreenPoint project_zenith(double alt, double az, double zenith_angle, const Symbol& symbol,
                           const SymbolStyle& style) {
    if (alt < zenith_angle) return ScreenPoint{};
    double r = std::cos(alt * RAD_PER_DEG) / std::cos(zenith_angle * RAD_PER_DEG);
    double a = az - 90.0;
    if (a < 0.0) a += 360.0;
    double u, v;
    polar_to_xy(a, r, u, v);
    u = -u;
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    const ScreenPoint at{
        pixel((max_y * screen_aspect() - 10 - 30) * u / 2 + max_x / 2.0),
        pixel((max_y - 10 - 30) * v / 2 + max_y / 2.0)};
    return draw_object(at, symbol, style);
}

ScreenPoint project_sky_map(double ra, double dec, const MapWindow& window, const Symbol& symbol,
                            const SymbolStyle& style) {
    if (!inside_map_window(ra, dec, window)) return ScreenPoint{};
    const double top_dec = window.top_dec, bottom_dec = window.bottom_dec;
    double L = window.left_ra;
    const double R = window.right_ra;
    if (L < R) {                    // the window contains 0h
        L += 24.0;
        if (ra < R) ra += 24.0;
    }
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    int m = map_margin(max_x);
    const ScreenPoint at{
        static_cast<int16_t>(pixel((max_x - 2 * m) * (L - ra) / (L - R)) + m),
        static_cast<int16_t>(pixel((max_y - 40) * (top_dec - dec) / (top_dec - bottom_dec)) + 10)};
    return draw_object(at, symbol, style);
}

void draw_horizon_frame(double view_azimuth, const SymbolStyle& style, int16_t update_mode,
                        int16_t update_rate) {
    draw_legend(style);                  // leaves the drawing colour at 8
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    int prev_x = 0, prev_y = 0;
    bool first = true;
    for (double t = -1.0; t <= 0.01;) {
        double h = 1.0 - t * t;
        int px = pixel((max_x - 20) * t / 2.0 + max_x / 2);
        int py = pixel(max_y - ((max_y - 40) * std::sqrt(h > 0.0 ? h : 0.0) + 30.0));
        if (!first) {
            pc::gr_line(px, py, prev_x, prev_y);
            pc::gr_line(max_x - px, py, max_x - prev_x, prev_y);
        }
        first = false;
        prev_x = px;
        prev_y = py;
        double at = std::fabs(t);
        t += at > 0.95 ? 0.004 : at > 0.02 ? 0.02 : 2.0 / max_x;
    }
    pc::gr_line(max_x - 10, max_y - 30, 10, max_y - 30);
    int k = compass_index(view_azimuth);
    draw_text(0, static_cast<int16_t>(max_y), COMPASS[(k + 6) % 8],
              {pc::TRIPLEX_FONT, 1, 1, pc::LEFT_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
    draw_text(static_cast<int16_t>(max_x / 2), static_cast<int16_t>(max_y - 25), COMPASS[k],
              {pc::TRIPLEX_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
    draw_text(static_cast<int16_t>(max_x), static_cast<int16_t>(max_y), COMPASS[(k + 2) % 8],
              {pc::TRIPLEX_FONT, 1, 1, pc::RIGHT_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
    draw_update_status(update_mode, update_rate);
}

void draw_zenith_frame(const SymbolStyle& style, int16_t update_mode, int16_t update_rate) {
    draw_legend(style);
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    double half = (max_y * screen_aspect() - 40) / 2;
    pc::gr_circle(max_x / 2, max_y / 2, pixel(half));
    draw_text(pixel(max_x / 2 - half - 10), static_cast<int16_t>(max_y / 2), "E",
              {pc::TRIPLEX_FONT, 3, 3, pc::RIGHT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    draw_text(pixel(10 + max_x / 2 + half), static_cast<int16_t>(max_y / 2), "W",
              {pc::TRIPLEX_FONT, 3, 3, pc::LEFT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    draw_update_status(update_mode, update_rate);
}

void draw_sky_map_frame(bool first_time, const MapWindow& window, MapLabels& labels,
                        const SymbolStyle& style, int16_t update_mode, int16_t update_rate) {
    const double left_ra = window.left_ra, right_ra = window.right_ra;
    const double top_dec = window.top_dec, bottom_dec = window.bottom_dec;
    set_draw_colour(DARK_GREY);
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    const int m = map_margin(max_x);
    if (first_time) {
        draw_legend(style);
        pc::gr_rectangle(m, 10, max_x - 1 - m, max_y - 31);
    } else {
        pc::gr_set_viewport(m + 1, 11, max_x - m - 2, max_y - 32, true);
        pc::gr_clear_viewport();
        pc::gr_set_viewport(m, 0, max_x - 1 - m, 9, true);
        pc::gr_clear_viewport();
        pc::gr_set_viewport(0, 0, max_x, max_y, true);
    }
    draw_update_status(update_mode, update_rate);

    double middle_ra = left_ra > right_ra ? right_ra + (left_ra - right_ra) / 2
                                          : reduce_range(right_ra + (left_ra + 24.0 - right_ra) / 2, 24.0);
    double middle_dec = bottom_dec + (top_dec - bottom_dec) / 2;
    char text[ANGLE_TEXT_SIZE];
    const int16_t ra_y = static_cast<int16_t>(max_y - 25);
    replace_label(labels.text[0], format_ra_hm(text, left_ra == 24.0 ? 0.0 : left_ra),
                  static_cast<int16_t>(m), ra_y, 1, 2);
    replace_label(labels.text[1], format_ra_hm(text, middle_ra), static_cast<int16_t>(max_x / 2), ra_y, 1, 2);
    replace_label(labels.text[2], format_ra_hm(text, right_ra == 24.0 ? 0.0 : right_ra),
                  static_cast<int16_t>(max_x - m), ra_y, 1, 2);
    const int16_t dec_x = static_cast<int16_t>(max_x - m + 5);
    replace_label(labels.text[3], format_dec_dm(text, middle_dec), dec_x,
                  static_cast<int16_t>((max_y - 40) / 2 + 10), 0, 1);
    replace_label(labels.text[4], format_dec_dm(text, bottom_dec), dec_x, static_cast<int16_t>(max_y - 35), 0, 1);
}

ScreenPoint plot_orbit_top(double angle, double radius, double scale, const Symbol& symbol,
                           const SymbolStyle& style) {
    double u, v;
    polar_to_xy(angle, radius, u, v);
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    const ScreenPoint at{pixel(max_y / scale * u + max_x / 2.0),
                         pixel(max_y - (max_y / scale * v + max_y / 2.0))};
    return plot_orbit_symbol(at, symbol, style);
}

ScreenPoint plot_orbit_edge(double angle, double radius, double height, double scale,
                            const Symbol& symbol, const SymbolStyle& style) {
    double u, v;
    polar_to_xy(angle, radius, u, v);
    const int max_x = pc::gr_max_x(), max_y = pc::gr_max_y();
    const ScreenPoint at{pixel(max_x / scale * u + max_x / 2.0),
                         pixel(max_y / 2.0 - max_x * height / scale)};
    return plot_orbit_symbol(at, symbol, style);
}
