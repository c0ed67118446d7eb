#include "shell/program.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/text_tables.h"
#include "menus/help_pages.h"
#include "menus/main_menu.h"
#include "menus/setup_files.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "shell/console_services.h"
#include "shell/display_dispatch.h"
#include "shell/menu_setup.h"
#include "shell/mouse_services.h"
#include "shell/multitasker.h"
#include "shell/options.h"
#include "shell/precise_timer.h"
#include "shell/setup_validation.h"
#include "shell/start_screen.h"
#include "sky/graphics_layer.h"
#include "timecal/clock_dst.h"

int multitasker_version = 0;
std::string program_dir, star_file_path, comet_file_path, setup_file_path;
StarRecord* star_list = nullptr;
int16_t stars_loaded = 0;
int break_count = 0;
double map_left_ra = 0.0, map_right_ra = 0.0, map_top_dec = 0.0, map_bottom_dec = 0.0;

void exit_program(int code) {
    if (code != 0) beep(5);
    pc::exit(code);
}

void find_program_dir(char* const* envp, std::string& destination) {
    // Only the entry named exactly TELURA counts (not TELURA_VIDEO and the like).
    static const char NAME[] = "TELURA=";
    bool found = false;
    for (char* const* entry = envp; entry && *entry; ++entry) {
        if (std::strncmp(*entry, NAME, sizeof NAME - 1) == 0) {
            destination = *entry + (sizeof NAME - 1);
            found = true;
            break;
        }
    }
    if (!found) {
        std::error_code error;
        destination = std::filesystem::current_path(error).string();
    }
    if (destination.empty() || destination.back() != '/') destination += '/';
}

void on_ctrl_break() {
    static const char MESSAGE[] = "Ctrl-Break Terminated Program at Your Request.";
    ++break_count;
    open_graphics();
    close_graphics();
    cursor_show(false);
    // The break may come while a menu window is open: the message takes the
    // whole screen, whatever text window was in force.
    pc::window(1, 1, 80, 25);
    pc::textbackground(0);
    pc::textcolor(12 + 128);
    pc::clrscr();
    precise_timer_stop();
    center_text(1, 80, MESSAGE, 12);
    // A pause on the message; a second Ctrl-Break during it ends the run at once.
    if (break_count == 1) pc::wait_ms(3000);
    pc::textcolor(12);
    center_text(1, 80, MESSAGE, 12);
    pc::gotoxy(1, 23);
    pc::exit(0);
}

void start_program(int argc, char* argv[]) {
    multitasker_version = multitasker_query_version();
    pc::set_break_handler(on_ctrl_break);
    // The environment is read through `environ`, before TZ is set: the array
    // handed to main may already live on the heap (a preloaded library that
    // set a variable), and setting TZ can move it.
    find_program_dir(environ, program_dir);
    setenv("TZ", "", 1);   // the observer's zone is setup.time_zone, never the system's

    star_file_path = program_dir + "starfile";
    comet_file_path = program_dir + "cometfil";
    setup_file_path = program_dir + setup.setup_name + ".mnu";

    restore_setup_file(true);
    parse_options(argc, argv);

    int buttons = 0;
    if (mouse_reset(buttons) == -1) {
        mouse_present = 1;
        mouse_reset(buttons);
        mouse_buttons = buttons;
    } else {
        mouse_present = 0;
    }

    if (register_graphics_drivers() != 0) exit_program(-1);
    if (open_graphics() != 0) {
        std::fputs("The graphics screen could not be opened.\n", stderr);
        exit_program(-1);
    }
    create_pick_cursor();
    if (multitasker_version != 0) multitasker_begin_critical();
    show_start_screen(setup.quick_start != 0);
    if (multitasker_version != 0) multitasker_end_critical();

    star_list = load_star_file(comet_file_path.c_str(), star_file_path.c_str(), stars_loaded,
                               setup.quick_start != 0, setup.star_magnitude_limit,
                               setup.star_count_limit);
    close_graphics();
    if (multitasker_version == 0) pc::text_mode();

    CivilTime& t = setup.universal_time;
    read_clock_gmt(t.month, t.day, t.year, t.hour, t.minute, t.second, setup.time_zone);
    gmt_to_local(setup.local_month, setup.local_day, setup.local_year, setup.local_hour, t.month,
                 t.day, t.year, t.hour, t.minute, t.second, setup.time_zone);

    if (setup.star_magnitude_limit > 0.0)
        for (double& cutoff : setup.magnitude_cutoff) cutoff += setup.star_magnitude_limit;
}

namespace {
// A non-negative value in hours or degrees as whole units and minutes. The
// window comes back from the display as sums of sixtieths, which doubles
// hold a hair below the exact minute: that hair must not cost a minute.
void split_minutes(double value, int16_t& whole, int16_t& minutes) {
    const long total = static_cast<long>(std::trunc(value * 60.0 + 1e-6));
    whole = static_cast<int16_t>(total / 60);
    minutes = static_cast<int16_t>(total % 60);
}

void show_closing_notice() {
    pc::textcolor(15);
    pc::out_printf("TELURA  Planetarium Simulator  Version %s\n\n", VERSION_TEXT);
    pc::out_puts("Thank you for using TELURA.  Clear skies!\n");
}

bool open_display_graphics() {
    if (open_graphics() == 0) return true;
    pc::clrscr();
    pc::cputs("The graphics screen could not be opened for this display.\n\r");
    pc::out_puts("\n\r Press any key to continue ...");
    beep(3);
    wait_key();
    return false;
}

void run_display(int key) {
    const CivilTime time = setup.universal_time;   // the displays step their own copy
    switch (key) {
        case 0: show_help_displays(); return;
        case 7:
            pc::clrscr();
            show_distances_table(setup.body_on, time.month, time.day, time.year, time.hour,
                                 time.minute, time.second, setup.time_zone, setup.update_mode,
                                 setup.update_rate);
            return;
        case 8:
            pc::clrscr();
            show_rise_set_table(setup.body_on, time.month, time.day, time.year, time.hour,
                                time.minute, time.second, setup.time_zone, setup.update_mode,
                                setup.update_rate, setup.latitude, setup.longitude);
            return;
        case 9:
            pc::clrscr();
            show_positions_table(setup.body_on, time.month, time.day, time.year, time.hour,
                                 time.minute, time.second, setup.time_zone, setup.update_mode,
                                 setup.update_rate, setup.latitude, setup.longitude);
            return;
        default: break;
    }
    if (key < 1 || key > 6) return;
    if (!open_display_graphics()) return;
    switch (key) {
        case 1:
        case 2:
            show_sky_display(static_cast<int16_t>(key - 1), star_list, setup.body_on,
                             setup.longitude, setup.latitude, setup.horizon_azimuth,
                             setup.trails_on, setup.time_zone, time, setup.update_mode,
                             setup.update_rate, setup.enlarged_stars, nullptr, nullptr, nullptr,
                             nullptr);
            break;
        case 3:
            map_window_from_setup(graphics.aspect);
            show_sky_display(2, star_list, setup.body_on, setup.longitude, setup.latitude,
                             setup.horizon_azimuth, setup.trails_on, setup.time_zone, time,
                             setup.update_mode, setup.update_rate, setup.enlarged_stars,
                             &map_left_ra, &map_right_ra, &map_top_dec, &map_bottom_dec);
            map_window_to_setup();
            break;
        case 4:
            show_solar_orbits(setup.body_on, setup.trails_on, setup.time_zone, time,
                              setup.update_mode, setup.update_rate);
            break;
        case 5:
            show_jupiter_moons(setup.trails_on, setup.time_zone, time, setup.update_mode,
                               setup.update_rate);
            break;
        case 6: show_object_sizes(setup.size_object_a, setup.size_object_b); break;
    }
    close_graphics();
}
}  // namespace

void map_window_from_setup(double aspect) {
    const double c = setup.map_ra_hours + setup.map_ra_minutes / 60.0;
    double d = setup.map_dec_degrees + setup.map_dec_minutes / 60.0;
    if (setup.map_dec_sign == '-') d = -d;
    const double w = setup.map_width_hours + setup.map_width_minutes / 60.0;
    const double h = 15.0 * w / aspect;
    map_left_ra = reduce_range(c + w / 2.0, 24.0);
    map_right_ra = reduce_range(c - w / 2.0 + 24.0, 24.0);
    map_top_dec = d + h / 2.0;
    map_bottom_dec = d - h / 2.0;
}

void map_window_to_setup() {
    // A window that is no numbers leaves the settings as they were.
    for (double edge : {map_left_ra, map_right_ra, map_top_dec, map_bottom_dec})
        if (!std::isfinite(edge)) return;
    double c, w;
    if (map_left_ra > map_right_ra) {
        c = (map_left_ra + map_right_ra) / 2.0;
        w = map_left_ra - map_right_ra;
    } else {   // the window straddles 0h
        c = (map_left_ra + 24.0 + map_right_ra) / 2.0;
        w = 24.0 - (map_right_ra - map_left_ra);
    }
    c = reduce_range(c, 24.0);
    w = reduce_range(w, 24.0);
    double d = (map_top_dec + map_bottom_dec) / 2.0;
    if (d < 0.0) {
        setup.map_dec_sign = '-';
        d = -d;
    } else {
        setup.map_dec_sign = '+';
    }
    split_minutes(c, setup.map_ra_hours, setup.map_ra_minutes);
    if (setup.map_ra_hours >= 24) setup.map_ra_hours -= 24;   // 24h 00m is 0h 00m
    split_minutes(d, setup.map_dec_degrees, setup.map_dec_minutes);
    split_minutes(w, setup.map_width_hours, setup.map_width_minutes);
}

void run_main_loop() {
    for (;;) {
        const int key = run_main_menu();
        if (key == -1) {
            cursor_show(true);
            pc::clrscr();
            show_closing_notice();
            exit_program(0);
        }
        if (validate_setup() != 0) continue;
        if (key >= 1 && key <= 3)
            classify_stars(star_list, setup.magnitude_cutoff[0], setup.magnitude_cutoff[1],
                           setup.magnitude_cutoff[2], setup.stars_on);
        run_display(key);
    }
}
