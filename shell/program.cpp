#include "shell/program.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "tables/text_tables.h"
#include "menus/help_pages.h"
#include "menus/main_menu.h"
#include "menus/setup_files.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "menus/menu_setup.h"
#include "services/mouse_services.h"
#include "services/multitasker.h"
#include "services/program_exit.h"
#include "shell/catalogue_loading.h"
#include "shell/data_folders.h"
#include "shell/display_dispatch.h"
#include "shell/environment.h"
#include "shell/ephemeris_choice.h"
#include "shell/error_screens.h"
#include "shell/long_options.h"
#include "shell/options.h"
#include "shell/setup_validation.h"
#include "shell/start_screen.h"
#include "shell/zone_choice.h"
#include "sky/graphics_layer.h"
#include "sky/sky_map_window.h"
#include "timecal/clock_dst.h"

void find_program_dir(char* const* envp, std::string& destination) {
    Environment environment;
    std::vector<std::string> complaints;
    read_environment(envp, environment, complaints);
    destination = find_data_folders(environment).data_dir;
}

namespace {
// The end of a run by Ctrl-Break: the message, after a pause on it for the
// first break; a second one during the pause ends the run at once.
[[noreturn]] void end_by_ctrl_break(GraphicsContext& graphics, bool first) {
    static const char MESSAGE[] = "Ctrl-Break Terminated Program at Your Request.";
    open_graphics(graphics);
    close_graphics();
    cursor_show(false);
    // The break may come while a menu window is open: the message takes the
    // whole screen, whatever text window was in force.
    pc::window(1, 1, 80, 25);
    pc::textbackground(BLACK);
    pc::textcolor(LIGHT_RED + BLINK);
    pc::clrscr();
    center_text(1, 80, MESSAGE, 12);
    if (first) pc::wait_ms(3000);
    pc::textcolor(LIGHT_RED);
    center_text(1, 80, MESSAGE, 12);
    pc::gotoxy(1, 23);
    pc::exit(0);
}

}  // namespace

void on_ctrl_break(GraphicsContext& graphics) {
    // The break handler itself counts the breaks: the one for a second break
    // is in force during the pause.
    pc::set_break_handler([&graphics] { end_by_ctrl_break(graphics, false); });
    end_by_ctrl_break(graphics, true);
}

void start_program(int argc, char* argv[], const Environment& environment, const LongRequests& requests,
                   ProgramState& program) {
    MenuSetup& setup = program.setup;
    const int multitasker_version = multitasker_query_version();
    GraphicsContext& graphics = program.graphics;
    pc::set_break_handler([&graphics] { on_ctrl_break(graphics); });
    install_display_hooks(program);
    const DataFolders folders = find_data_folders(environment);
    program.ephemeris = choose_ephemeris(environment, requests.precise, folders.data_dir);
    setenv("TZ", "", 1);   // the observer's zone is the setup's, never the system's
    program.setup_folder = {folders.setup_dir, folders.source == DataSource::Catalogue};
    const std::string star_path = folders.data_dir + "starfile";
    const std::string comet_file_path = folders.data_dir + "cometfil";

    restore_setup_file(setup, program.setup_folder, true);
    // The zone: the file's, TELURA_TZ's, an option's (a rule option stands
    // for the whole-hour zone), --zone's.
    choose_environment_zone(environment, setup);
    const char* message = nullptr;
    apply_options(argc, argv, setup, message);   // checked before the PC started
    choose_requested_zone(requests.zone, setup);
    report_unknown_saved_zone(setup);
    // The start-up screen says "STARFILE. not found"; the terminal learns where
    // the program looked.
    if (!folders.star_file_found) {
        std::fprintf(stderr, "%s\n", no_star_file_line(folders).c_str());
        std::fflush(stderr);
    }

    start_mouse();

    if (register_graphics_drivers(graphics, {setup.forced_display, setup.svga_mode}) != 0)
        exit_program(-1);
    if (open_graphics(graphics) != 0) {
        std::fputs("The graphics screen could not be opened.\n", stderr);
        exit_program(-1);
    }
    create_pick_cursor(program);
    if (multitasker_version != 0) multitasker_begin_critical();
    show_start_screen(setup, graphics.choice);
    if (multitasker_version != 0) multitasker_end_critical();

    load_catalogue(*program.ephemeris, comet_file_path.c_str(), star_path.c_str(),
                   setup.quick_start != 0, setup.star_magnitude_limit, setup.star_count_limit,
                   program.catalogue);
    close_graphics();
    if (multitasker_version == 0) pc::text_mode();

    CivilTime& t = setup.universal_time;
    const CivilZone zone = zone_of(setup);
    read_clock_gmt(t, zone);
    LocalDate local;
    gmt_to_local(local, t, zone);
    setup.local_month = local.month;
    setup.local_day = local.day;
    setup.local_year = local.year;
    setup.local_hour = local.hour;
    setup.local_minute = local.minute;

    if (setup.star_magnitude_limit > 0.0)
        for (double& cutoff : setup.magnitude_cutoff) cutoff += setup.star_magnitude_limit;
}

namespace {
void show_closing_notice() {
    pc::textcolor(WHITE);
    pc::out_printf("TELURA  Planetarium Simulator  Version %s\n\n", VERSION_TEXT);
    pc::out_puts("Thank you for using TELURA.  Clear skies!\n");
}

bool open_display_graphics(GraphicsContext& graphics) {
    if (open_graphics(graphics) == 0) return true;
    pc::clrscr();
    pc::cputs("The graphics screen could not be opened for this display.\n\r");
    pc::out_puts("\n\r Press any key to continue ...");
    beep(3);
    wait_key();
    return false;
}

void run_display(int key, ProgramState& program) {
    const MenuSetup& setup = program.setup;
    const Ephemeris& ephemeris = *program.ephemeris;
    const CivilTime time = setup.universal_time;   // the displays step their own copy
    const CivilZone zone = zone_of(setup);
    switch (key) {
        case 0: show_help_displays(); return;
        case 7:
            pc::clrscr();
            show_distances_table(ephemeris, table_params(setup), zone, time);
            return;
        case 8:
            pc::clrscr();
            show_rise_set_table(ephemeris, table_params(setup), zone, time);
            return;
        case 9:
            pc::clrscr();
            show_positions_table(ephemeris, table_params(setup), zone, time);
            return;
        default: break;
    }
    if (key < 1 || key > 6) return;
    if (!open_display_graphics(program.graphics)) return;
    switch (key) {
        case 1:
        case 2:
        case 3:
            show_sky_display(static_cast<int16_t>(key - 1), program, time);
            break;
        case 4:
            show_solar_orbits(program, time);
            break;
        case 5:
            show_jupiter_moons(program, time);
            break;
        case 6: show_object_sizes(setup); break;
    }
    close_graphics();
}
}  // namespace

void run_main_loop(ProgramState& program) {
    MenuSetup& setup = program.setup;
    for (;;) {
        const int key =
            run_main_menu(setup, program.setup_folder, *program.ephemeris, program.catalogue,
                          program.graphics);
        if (key == -1) {
            cursor_show(true);
            pc::clrscr();
            show_closing_notice();
            exit_program(0);
        }
        if (validate_setup(setup) != 0) continue;
        if (key >= 1 && key <= 3) {
            pc::gotoxy(35, 12);
            pc::cputs(" Standyby ...");
            classify_stars(program.catalogue.star_list, setup.magnitude_cutoff[0], setup.magnitude_cutoff[1],
                           setup.magnitude_cutoff[2], setup.stars_on);
        }
        run_display(key, program);
    }
}

namespace {

// The end of a run that the platform raises: at once, with its status.
void on_host_stop(pc::HostStop, int status) { pc::exit(status); }

int run(int argc, char* argv[], char* const* envp) {
    // The environment is read first, through `envp`, before the program sets
    // TZ: the array may live on the heap (a preloaded library that set a
    // variable), and setting TZ can move it.
    Environment environment;
    std::vector<std::string> complaints;
    const bool environment_usable = read_environment(envp, environment, complaints);
    // --help and --version need no screen and read no files.
    LongRequests requests;
    const int long_status = take_long_options(argc, argv, environment, requests);
    if (long_status >= 0) return long_status;
    for (const std::string& line : complaints) std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (!environment_usable) return 255;

    install_error_handlers();
    pc::set_host_stop_handler(on_host_stop);
    std::string why;
    // Every option is checked before the PC needs a screen: a failed check
    // and the usage text open no window and need no display.
    MenuSetup checked{};
    const char* message = nullptr;
    const int options = apply_options(argc, argv, checked, message);
    if (options != 0) {
        if (!pc::start_without_screen(environment, why)) {
            std::fprintf(stderr, "telura: %s\n", why.c_str());
            pc::exit(255);
        }
        end_with_option_fault(options, message);
    }
    if (!pc::start(environment, why)) {
        std::fprintf(stderr, "telura: %s\n", why.c_str());
        pc::exit(255);
    }
    ProgramState program;   // the settings and what the displays keep, for this run
    start_program(argc, argv, environment, requests, program);
    run_main_loop(program);
}

}  // namespace

int run_telura(int argc, char* argv[], char* const* envp) {
    int status = 0;
    try {
        status = run(argc, argv, envp);
    } catch (const pc::RunEnd& end) {
        status = end.status;
    }
    pc::set_break_handler(nullptr);   // it held this run's graphics context
    return status;
}
