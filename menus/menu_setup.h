// The record of every setting. The program owns the one record of the run
// and hands the menus the record itself and each display the values it
// reads; what a display changes comes back to the program, which writes it
// here.
#pragma once
#include <cstdint>
#include "services/civil_time.h"
#include "services/setting_types.h"
#include "sky/sky_map_window.h"
#include "timecal/civil_zone.h"

struct MenuSetup {
    // Saved in setup files.
    int16_t menu_background = 1;
    double longitude = 93.21;
    double latitude = 45.05;
    int16_t time_zone = 6;
    double horizon_azimuth = 180.0;
    double zenith_angle = 45.0;
    int16_t trails_on = 0;
    int16_t stars_on = 1;
    int16_t comets_on = 1;
    int16_t enlarged_stars = 0;
    double magnitude_cutoff[3] = {1.75, 3.1, 4.2};
    int16_t body_on[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int16_t map_ra_hours = 5;
    int16_t map_ra_minutes = 0;
    int16_t map_dec_degrees = 0;
    int16_t map_dec_minutes = 0;
    int16_t map_width_hours = 6;
    int16_t map_width_minutes = 30;
    // Saved on lines after the 32nd, which earlier builds never read: the
    // daylight-saving rule (also set by options) and a zone of the time zone
    // database by name (empty: the whole-hour time_zone with dst_rule).
    DstRule dst_rule = DST_US;
    char zone_name[48] = "";

    // Not saved.
    char map_dec_sign = '+';
    int16_t update_mode = 0;
    int16_t update_rate = 1;
    int16_t orbit_view = 1;
    int16_t size_object_a = 3;
    int16_t size_object_b = 10;
    CivilTime universal_time = {1, 1, 1992, 0, 0, 0};
    int16_t local_month = 1, local_day = 1, local_year = 1992, local_hour = 0, local_minute = 0;
    char setup_name[9] = "telura";

    // Set only by command-line options.
    double star_magnitude_limit = -32767.0;
    int16_t star_count_limit = 32767;
    int16_t quick_start = 0;
    int16_t symbol_set = 0;
    int16_t printer_passes = 1;
    int16_t reverse_submenus = 1;
    ForcedDisplay forced_display = ForcedDisplay::None;
    int16_t svga_mode = 0;
    int16_t no_expanded_memory = 0;
    int16_t no_extended_memory = 0;
};

// The observer's civil time: zone_name when the database knows it, else the
// whole-hour time_zone, under dst_rule.
CivilZone zone_of(const MenuSetup& settings);

// The Sky Map's window from the map fields (centre, width), for pixels
// `aspect` times as tall as wide, and the fields from a window.
MapWindow map_window_from_setup(const MenuSetup& settings, double aspect);
void map_window_to_setup(const MapWindow& window, MenuSetup& settings);
