// Two objects side by side to one scale, with their diameters and ratio.
#include "solar/object_sizes.h"

#include <algorithm>
#include <cstdio>

#include "ephemeris/angles.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/symbol_tables.h"
#include "sky/graphics_layer.h"
#include "solar/body_sizes.h"

namespace {

constexpr int16_t TEXT_COLOUR = DARK_GREY, TOO_SMALL_COLOUR = RED;

int16_t object_colour(int n, int16_t symbol_set) {
    return SYMBOL_COLOURS[symbol_set][n <= SYMBOL_MOON ? n : SYMBOL_STAR_CLASS_1];
}

// The object's disc outline, or one pixel when it is too small for the scale;
// returns false in that case.
bool draw_outline(int n, int x, int y, double scale, int16_t symbol_set) {
    const int radius = static_cast<int>(scale * SIZE_OBJECTS[n].diameter_km);
    const int16_t colour = object_colour(n, symbol_set);
    set_draw_colour(colour);
    if (radius > 0) {
        pc::gr_circle(x, y, radius);
        return true;
    }
    plot_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour, pc::COPY_PUT);
    return false;
}

void fill_disc(int n, int x, int y, int16_t symbol_set) {
    const int16_t colour = object_colour(n, symbol_set);
    set_fill_style(pc::SOLID_FILL, colour);
    flood_fill(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}

}  // namespace

double size_scale(int max_x, int max_y, double diameter_a, double diameter_b) {
    const double r = std::min(max_x / 2.0, static_cast<double>(max_y)) - SIZE_MARGIN;
    return r / std::max(diameter_a, diameter_b) / 2.0;
}

char* size_miles_text(double diameter_km, char* buffer) {
    std::snprintf(buffer, SIZE_TEXT_SIZE, "%1.0lf Miles", diameter_km * KM_TO_MILES);
    return group_thousands(buffer, SIZE_TEXT_SIZE);
}

char* size_ratio_text(double diameter_a, double diameter_b, char* buffer) {
    const bool a_larger = diameter_a >= diameter_b;
    char number[SIZE_TEXT_SIZE];
    std::snprintf(number, sizeof number, "%1.1lf",
                  a_larger ? diameter_a / diameter_b : diameter_b / diameter_a);
    group_thousands(number, sizeof number);
    std::snprintf(buffer, SIZE_TEXT_SIZE, a_larger ? "%s : 1.0" : "1.0 : %s", number);
    return buffer;
}

int16_t run_object_sizes(int16_t a, int16_t b, int16_t symbol_set) {
    const int w = pc::gr_max_x(), h = pc::gr_max_y();
    const int xa = w / 4, xb = (2 * w + w) / 4, y = h / 2;
    const double da = SIZE_OBJECTS[a].diameter_km, db = SIZE_OBJECTS[b].diameter_km;
    const double scale = size_scale(w, h, da, db);

    bool to_scale = draw_outline(a, xa, y, scale, symbol_set);
    to_scale = draw_outline(b, xb, y, scale, symbol_set) && to_scale;
    fill_disc(a, xa, y, symbol_set);
    fill_disc(b, xb, y, symbol_set);

    char text[SIZE_TEXT_SIZE];
    draw_text(static_cast<int16_t>(w / 2), 5, "Diameter",
              {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::TOP_TEXT, TEXT_COLOUR});
    draw_text(static_cast<int16_t>(xa), 5, size_miles_text(da, text),
              {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::TOP_TEXT, TEXT_COLOUR});
    draw_text(static_cast<int16_t>(xb), 5, size_miles_text(db, text),
              {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::TOP_TEXT, TEXT_COLOUR});
    draw_text(static_cast<int16_t>(w / 2), static_cast<int16_t>(7 * h / 8),
              size_ratio_text(da, db, text), {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::TOP_TEXT, to_scale ? TEXT_COLOUR : TOO_SMALL_COLOUR});
    draw_text(static_cast<int16_t>(xa), static_cast<int16_t>(h - 10), SIZE_OBJECTS[a].name,
              {pc::TRIPLEX_FONT, 1, 1, pc::CENTER_TEXT, pc::BOTTOM_TEXT, object_colour(a, symbol_set)});
    draw_text(static_cast<int16_t>(xb), static_cast<int16_t>(h - 10), SIZE_OBJECTS[b].name,
              {pc::TRIPLEX_FONT, 1, 1, pc::CENTER_TEXT, pc::BOTTOM_TEXT, object_colour(b, symbol_set)});

    // An extended key arrives in two parts; take both so that the second
    // does not reach the menu.
    if (wait_key() == 0 && key_ready()) pc::getch();
    return 0;
}
