#include "shell/display_dispatch.h"

#include "pick/find_object.h"
#include "pick/pick_cursor.h"
#include "pick/pick_mode.h"
#include "sky/display_hooks.h"
#include "sky/sky_display.h"
#include "solar/jupiter_moons.h"
#include "solar/object_sizes.h"
#include "solar/solar_orbits.h"

int16_t create_pick_cursor() { return pick_cursor_create(); }

void install_display_hooks() {
    display_hooks.pick_mode = run_pick_mode;
    display_hooks.find_object = find_object;
}

void show_sky_display(int16_t kind, StarRecord* stars, int16_t (&body_on)[11], double longitude,
                      double latitude, double& horizon_azimuth, int16_t trails_on,
                      int16_t time_zone, CivilTime time, int16_t update_mode, int16_t update_rate,
                      int16_t enlarged_stars) {
    SkyDisplayParams params{static_cast<SkyDisplayKind>(kind), stars, body_on, longitude,
                            latitude, &horizon_azimuth, trails_on, time_zone, time, update_mode,
                            update_rate, enlarged_stars};
    run_sky_display(params);
}

void show_solar_orbits(int16_t (&body_on)[11], int16_t trails_on, int16_t time_zone,
                       CivilTime time, int16_t update_mode, int16_t update_rate) {
    run_solar_orbits(body_on, trails_on, time_zone, time, update_mode, update_rate);
}

void show_jupiter_moons(int16_t trails_on, int16_t time_zone, CivilTime time, int16_t update_mode,
                        int16_t update_rate) {
    run_jupiter_moons(trails_on, time_zone, time, update_mode, update_rate);
}

void show_object_sizes(int16_t object_a, int16_t object_b) {
    run_object_sizes(object_a, object_b);
}
