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

void show_sky_display(const Ephemeris& ephemeris, int16_t kind, MenuSetup& settings,
                      const CivilZone& zone, CivilTime time) {
    SkyDisplayParams params{static_cast<SkyDisplayKind>(kind), settings.body_on,
                            settings.longitude, settings.latitude, &settings.horizon_azimuth,
                            settings.trails_on, zone, time, settings.update_mode,
                            settings.update_rate, settings.enlarged_stars, &ephemeris};
    run_sky_display(params);
}

void show_solar_orbits(const Ephemeris& ephemeris, MenuSetup& settings, const CivilZone& zone,
                       CivilTime time) {
    run_solar_orbits(ephemeris, settings.body_on, settings.trails_on, zone, time,
                     settings.update_mode, settings.update_rate);
}

void show_jupiter_moons(const Ephemeris& ephemeris, const MenuSetup& settings,
                        const CivilZone& zone, CivilTime time) {
    run_jupiter_moons(ephemeris, settings.trails_on, zone, time, settings.update_mode,
                      settings.update_rate);
}

void show_object_sizes(const MenuSetup& settings) {
    run_object_sizes(settings.size_object_a, settings.size_object_b);
}
