#include "shell/display_dispatch.h"

#include <string>

#include "shell/console_services.h"
#include "sky/graphics_layer.h"

// The sky displays, the solar system displays and pick mode are not part of
// this build yet. Each display key shows what it would open, centred on the
// graphics screen the main loop opened, and returns on a key or mouse chord.

namespace {
void show_display_notice(const char* display_name) {
    const int16_t x = graphics.max_x / 2, y = graphics.max_y / 2;
    const std::string title = std::string("The ") + display_name + " display";
    draw_text(x, static_cast<int16_t>(y - 12), title.c_str(), 1, 1, 0, 0, 1, 1, 15);
    draw_text(x, y, "is not part of this build yet.", 1, 1, 0, 0, 1, 1, 15);
    draw_text(x, static_cast<int16_t>(y + 24), "Press any key to return to the menu", 1, 1, 0, 0,
              1, 1, 7);
    wait_key();
}

const char* const SKY_DISPLAY_NAMES[3] = {"Horizon", "Zenith", "Sky Map"};
}  // namespace

int16_t create_pick_cursor() {
    // Pick mode is not built yet, so there is no cursor image to prepare.
    return 0;
}

void show_sky_display(int16_t kind, [[maybe_unused]] StarRecord* stars,
                      [[maybe_unused]] int16_t (&body_on)[11], [[maybe_unused]] double longitude,
                      [[maybe_unused]] double latitude, [[maybe_unused]] double& horizon_azimuth,
                      [[maybe_unused]] int16_t trails_on, [[maybe_unused]] int16_t time_zone,
                      [[maybe_unused]] CivilTime time, [[maybe_unused]] int16_t update_mode,
                      [[maybe_unused]] int16_t update_rate, [[maybe_unused]] int16_t enlarged_stars,
                      [[maybe_unused]] double* left_ra, [[maybe_unused]] double* right_ra,
                      [[maybe_unused]] double* top_dec, [[maybe_unused]] double* bottom_dec) {
    show_display_notice(SKY_DISPLAY_NAMES[kind >= 0 && kind <= 2 ? kind : 0]);
}

void show_solar_orbits([[maybe_unused]] int16_t (&body_on)[11], [[maybe_unused]] int16_t trails_on,
                       [[maybe_unused]] int16_t time_zone, [[maybe_unused]] CivilTime time,
                       [[maybe_unused]] int16_t update_mode, [[maybe_unused]] int16_t update_rate) {
    show_display_notice("Solar Orbits");
}

void show_jupiter_moons([[maybe_unused]] int16_t trails_on, [[maybe_unused]] int16_t time_zone,
                        [[maybe_unused]] CivilTime time, [[maybe_unused]] int16_t update_mode,
                        [[maybe_unused]] int16_t update_rate) {
    show_display_notice("Jupiter's Moons");
}

void show_object_sizes([[maybe_unused]] int16_t object_a, [[maybe_unused]] int16_t object_b) {
    show_display_notice("Object Sizes");
}
