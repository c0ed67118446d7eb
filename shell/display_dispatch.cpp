#include "shell/display_dispatch.h"

#include "pick/find_object.h"
#include "pick/pick_cursor.h"
#include "pick/pick_mode.h"
#include "sky/graphics_layer.h"
#include "solar/jupiter_moons.h"
#include "solar/object_sizes.h"
#include "solar/solar_orbits.h"

int16_t create_pick_cursor(ProgramState& program) { return pick_cursor_create(program.pick_cursor); }

void install_display_hooks(ProgramState& program) {
    PickCursor& cursor = program.pick_cursor;
    program.hooks.pick_mode = [&cursor](const PickContext& context) { run_pick_mode(cursor, context); };
    program.hooks.find_object = [&cursor](PickContext& context) { return find_object(cursor, context); };
}

namespace {
// What every display reads of the settings and the program's state.
void fill_display_params(DisplayParams& params, ProgramState& program, CivilTime time) {
    const MenuSetup& s = program.setup;
    params.ephemeris = program.ephemeris.get();
    params.catalogue = &program.catalogue;
    params.body_on = s.body_on;
    params.longitude = s.longitude;
    params.latitude = s.latitude;
    params.zone = zone_of(s);
    params.time = time;
    params.trails_on = s.trails_on;
    params.update_mode = s.update_mode;
    params.update_rate = s.update_rate;
    params.stars_on = s.stars_on;
    params.comets_on = s.comets_on;
    params.symbol_set = s.symbol_set;
    params.printer_passes = s.printer_passes;
    params.hooks = &program.hooks;
    params.graphics = &program.graphics;
}
}  // namespace

void show_sky_display(int16_t kind, ProgramState& program, CivilTime time) {
    MenuSetup& s = program.setup;
    SkyDisplayParams params;
    fill_display_params(params, program, time);
    params.kind = static_cast<SkyDisplayKind>(kind);
    params.enlarged_stars = s.enlarged_stars;
    params.third_cutoff = s.magnitude_cutoff[2];
    params.view.horizon_azimuth = s.horizon_azimuth;
    params.view.zenith_angle = s.zenith_angle;
    if (params.kind == SKY_MAP) params.view.map_window = map_window_from_setup(s, screen_aspect());
    params.kept = program.sky;

    run_sky_display(params);

    s.horizon_azimuth = params.view.horizon_azimuth;
    s.zenith_angle = params.view.zenith_angle;
    if (params.kind == SKY_MAP) map_window_to_setup(params.view.map_window, s);
    program.sky = params.kept;
}

void show_solar_orbits(ProgramState& program, CivilTime time) {
    OrbitDisplayParams params;
    fill_display_params(params, program, time);
    params.orbit_view = program.setup.orbit_view;
    params.scales = program.orbit_scales;

    run_solar_orbits(params);

    program.orbit_scales = params.scales;
}

void show_jupiter_moons(ProgramState& program, CivilTime time) {
    MoonDisplayParams params;
    fill_display_params(params, program, time);
    params.view = program.moon_view;

    run_jupiter_moons(params);

    program.moon_view = params.view;
}

void show_object_sizes(const MenuSetup& setup) {
    run_object_sizes(setup.size_object_a, setup.size_object_b, setup.symbol_set);
}

TableParams table_params(const MenuSetup& setup) {
    TableParams params;
    params.body_on = setup.body_on;
    params.latitude = setup.latitude;
    params.longitude = setup.longitude;
    params.update_mode = setup.update_mode;
    params.update_rate = setup.update_rate;
    params.symbol_set = setup.symbol_set;
    return params;
}
