// The graphic displays of main menu keys 1 to 6 and the text tables of keys 7
// to 9, and the pick cursor they share. Each display is handed the values it
// reads of the settings and the moment to start from (its own copy, which
// the display steps); what the user changed in it comes back here and is
// written into the settings, or into what the program keeps between displays.
#pragma once
#include <cstdint>

#include <memory>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "menus/menu_setup.h"
#include "menus/setup_files.h"
#include "services/civil_time.h"
#include "pick/pick_cursor.h"
#include "sky/display_hooks.h"
#include "sky/graphics_layer.h"
#include "tables/text_tables.h"
#include "sky/sky_display.h"
#include "solar/moon_view.h"
#include "solar/orbit_commands.h"

// What the program owns for the whole run: the settings, and what the
// displays keep from one use to the next.
struct ProgramState {
    MenuSetup setup;
    std::unique_ptr<Ephemeris> ephemeris;      // chosen at start-up, places every object
    Catalogue catalogue;                       // the stars and comets loaded at start-up
    SetupFolder setup_folder;                  // where Menu Save and Restore go
    SkyDisplayState sky;                       // sidereal date line, whole-sky map
    OrbitScales orbit_scales;                  // of the two Solar Orbits views
    MoonView moon_view = initial_moon_view();  // Jupiter's Moons zoom, tilt, orbit paths
    PickCursor pick_cursor;                    // pick mode's and find's, kept between uses
    DisplayHooks hooks;                        // pick mode and find on that cursor
    GraphicsContext graphics;                  // the adapter chosen at start-up, the star colour memo
};

int16_t create_pick_cursor(ProgramState& program);   // once, with graphics open; 0 or -1
void install_display_hooks(ProgramState& program);   // pick mode and find; once at start-up
// kind 0 Horizon, 1 Zenith, 2 Sky Map, over the star list of the catalogue.
// The Horizon's direction and the zenith angle go back into the settings, and
// the Sky Map's window into its map fields.
void show_sky_display(int16_t kind, ProgramState& program, CivilTime time);
void show_solar_orbits(ProgramState& program, CivilTime time);
void show_jupiter_moons(ProgramState& program, CivilTime time);
void show_object_sizes(const MenuSetup& setup);
// What the text tables read of the settings.
TableParams table_params(const MenuSetup& setup);
