// The three sky geometries (Horizon, Zenith, Sky Map): their static frames,
// the mapping of a sky position to a pixel with the common symbol drawing
// rule, and the two plotting operations of the Solar Orbits display.
// Positions not visible come back as (-1, -1); a negative kind only asks
// for the position and draws nothing.
#pragma once
#include <cstdint>

#include "sky/sky_map_window.h"
#include "sky/symbols.h"
#include "ephemeris/angles.h"

constexpr double MAP_MARGIN = 0.12;          // Sky Map side margin, fraction of max_x

// What the sky displays look at: the Horizon's view direction, the lowest
// altitude the Zenith display shows (the zenith angle setting) and the Sky
// Map's window.
struct SkyView {
    double horizon_azimuth = 180.0;
    double zenith_angle = 45.0;
    MapWindow map_window = {0.0, 0.0, 0.0, 0.0};
};

// Below this altitude the Horizon display shows nothing: project_horizon gives
// no point whatever the azimuth (the Zenith display's is its zenith angle).
double horizon_lowest_altitude();

// The pixel of a place on each geometry, the symbol drawn there by the common
// rule (a star never onto a lit pixel when trails are off).
ScreenPoint project_horizon(double alt, double az, double view_azimuth, const Symbol& symbol,
                            const SymbolStyle& style);
ScreenPoint project_zenith(double alt, double az, double zenith_angle, const Symbol& symbol,
                           const SymbolStyle& style);
ScreenPoint project_sky_map(double ra, double dec, const MapWindow& window, const Symbol& symbol,
                            const SymbolStyle& style);
// Whether the Sky Map shows (ra, dec): strictly inside the window's edges,
// the window read through 0h when its left edge is below its right one.
// Inline, for the star loop asks it of every star.
inline bool inside_map_window(double ra, double dec, const MapWindow& window) {
    double L = window.left_ra;
    const double R = window.right_ra;
    if (L < R) {
        L += 24.0;
        if (ra < R) ra += 24.0;
    }
    return R < ra && ra < L && window.bottom_dec < dec && dec < window.top_dec;
}

// The five Sky Map labels remember what they show, so that they can be
// written over in black before the next text.
struct MapLabels {
    char text[5][ANGLE_TEXT_SIZE] = {"       ", "       ", "       ", "       ", "       "};
};

// The static frames; the legend takes the style's symbol set.
void draw_horizon_frame(double view_azimuth, const SymbolStyle& style, int16_t update_mode,
                        int16_t update_rate);
void draw_zenith_frame(const SymbolStyle& style, int16_t update_mode, int16_t update_rate);
void draw_sky_map_frame(bool first_time, const MapWindow& window, MapLabels& labels,
                        const SymbolStyle& style, int16_t update_mode, int16_t update_rate);

// The Solar Orbits places: no pixel test, never enlarged; scale in AU.
ScreenPoint plot_orbit_top(double angle, double radius, double scale, const Symbol& symbol,
                           const SymbolStyle& style);
ScreenPoint plot_orbit_edge(double angle, double radius, double height, double scale,
                            const Symbol& symbol, const SymbolStyle& style);
