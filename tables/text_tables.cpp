#include "tables/text_tables.h"

#include <cstdio>
#include <cstring>

#include "tables/angle_printing.h"
#include "ephemeris/angles.h"
#include "ephemeris/displayed_moment.h"
#include "ephemeris/rise_set.h"
#include "ephemeris/sun_planets.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/mouse_services.h"
#include "services/symbol_tables.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"
#include "timecal/time_stepping.h"

namespace {

constexpr double MILLION_MILES_PER_AU = 92.957;
constexpr char UP_ARROW = 24;

void row_colour(int body, const TableParams& settings) {
    pc::textcolor(SYMBOL_COLOURS[settings.symbol_set][body]);
}

void write_rule(int length) {
    char line[81];
    std::memset(line, '-', length);
    line[length] = '\0';
    pc::cputs(line);
}

void write_heading(const char* lead, const DisplayedMoment& t, const TableParams& settings) {
    pc::cputs(lead);
    pc::cprintf("%02d/%02d/%02d   %02d:%02d:%02d", t.local.month, t.local.day,
                full_year(t.local.year), t.local.hour, t.local.minute, t.gmt.second);
    pc::cputs(t.dst ? " DST\n\r" : "    \n\r");
    pc::cputs("                        ");
    pc::cprintf("%02d/%02d/%02d   %02d:%02d:%02d GMT\n\r\n\r", t.gmt.month, t.gmt.day,
                full_year(t.gmt.year), t.gmt.hour, t.gmt.minute, t.gmt.second);
    char days[ANGLE_TEXT_SIZE + 12];
    std::snprintf(days, sizeof days, "%12.5lf", t.day_number);
    group_thousands(days, sizeof days);
    char status[UPDATE_STATUS_TEXT_SIZE];
    pc::cprintf("Days since Jan 0 1980: %s          %s\n\r\n\r", days,
                update_status_text(settings.update_mode, settings.update_rate, status));
}

Observer observer_of(const TableParams& settings) {
    return Observer{settings.latitude, settings.longitude};
}

void distances_rows(const Ephemeris& ephemeris, const DisplayedMoment& t,
                    const TableParams& settings, const CivilZone&) {
    pc::cputs("1 AU (Astronomical Units) = 92.96 MM (Million Miles)\n\r\n\r");
    pc::cputs("Body    Distance (AU)   Distance (AU)     Distance (MM)     Distance (MM)\n\r");
    pc::cputs("          from Sun       from Earth         from Sun         from Earth\n\r");
    write_rule(74);
    pc::cputs("\n\r\n\r");
    for (int body = BODY_SUN; body <= BODY_PLUTO; ++body) {
        if (!settings.body_on[body]) continue;
        row_colour(body, settings);
        print_body_name(body);
        double s = 0, e = 0;
        ephemeris.body_distances(body, observer_of(settings), t.day_number, s, e);
        char sun_mm[ANGLE_TEXT_SIZE + 12], earth_mm[ANGLE_TEXT_SIZE + 12];
        std::snprintf(sun_mm, sizeof sun_mm, "%8.3lf", s * MILLION_MILES_PER_AU);
        std::snprintf(earth_mm, sizeof earth_mm, "%8.3lf", e * MILLION_MILES_PER_AU);
        group_thousands(sun_mm, sizeof sun_mm);
        group_thousands(earth_mm, sizeof earth_mm);
        pc::cprintf("     %7.3lf        %7.3f           %s           %s\n\r", s, e, sun_mm,
                    earth_mm);
    }
    pc::textcolor(LIGHT_GREY);
}

void positions_rows(const Ephemeris& ephemeris, const DisplayedMoment& t,
                    const TableParams& settings, const CivilZone&) {
    const Observer observer = observer_of(settings);
    const ObserverFrame frame = ephemeris.observer_frame(observer, t.day_number, t.gmt_hours);
    pc::cputs("Body       Right Asc       Declination       Altitude (deg)   Azimuth (deg)\n\r");
    write_rule(75);
    pc::cputs("\n\r\n\r");
    for (int body = BODY_SUN; body <= BODY_MOON; ++body) {
        if (body == BODY_EARTH || !settings.body_on[body]) continue;
        double ra, dec, phase, altitude, azimuth;
        ephemeris.body_sky_place(body, observer, t.day_number, ra, dec, phase);
        row_colour(body, settings);
        print_body_name(body);
        pc::cputs("        ");
        print_ra_hm(ra);
        pc::cputs("        ");
        print_dec_dm(dec);
        pc::cputs("        ");
        equatorial_to_horizontal(frame, ra, dec, altitude, azimuth);
        pc::cprintf("  %6.2lf\370           %6.2lf\370\n\r", altitude, azimuth);
    }
    pc::textcolor(LIGHT_GREY);
}

void rise_set_rows(const Ephemeris& ephemeris, const DisplayedMoment& t,
                   const TableParams& settings, const CivilZone& zone) {
    const Observer observer = observer_of(settings);
    pc::cputs("Body        Phase     Mag      Rise      Set    Up    Total Rise\n\r");
    write_rule(64);
    pc::cputs("\n\r\n\r");
    for (int body = BODY_SUN; body <= BODY_MOON; ++body) {
        if (body == BODY_EARTH || !settings.body_on[body]) continue;
        double ra, dec, phase;
        ephemeris.body_sky_place(body, observer, t.day_number, ra, dec, phase);
        row_colour(body, settings);
        print_body_name(body);
        pc::cputs("        ");
        if (body == BODY_SUN)
            pc::cputs("180.0\370");
        else
            pc::cprintf("%5.1lf\370", phase);
        pc::cprintf("  %5.1lf", ephemeris.body_magnitude(body, observer, t.day_number));
        const RiseSet r = ephemeris.body_rise_set(body, t.local.month, t.local.day, t.local.year,
                                                  zone, observer, t.local_hours);
        if (r.kind == RISE_SET_NEVER_RISES) {
            pc::cputs("      Never Rises              ");
            print_clock_hm(0);
        } else if (r.kind == RISE_SET_NEVER_SETS) {
            pc::cprintf("       Never Sets      %c       ", UP_ARROW);
            print_clock_hm(24);
        } else {
            // A time of the precise ephemeris that falls on another date.
            const char* NO_TIME = "--:--";
            pc::cputs("     ");
            if (r.has_rise) print_clock_hm(r.rise); else pc::cputs(NO_TIME);
            pc::cputs("     ");
            if (r.has_set) print_clock_hm(r.set); else pc::cputs(NO_TIME);
            if (r.rise != r.set || !r.has_rise || !r.has_set) {
                if (r.up_now)
                    pc::cprintf("   %c", UP_ARROW);
                else
                    pc::cputs("    ");
            }
            pc::cputs("       ");
            print_clock_hm(r.time_up);
        }
        pc::cputs("\n\r");
    }
    pc::textcolor(LIGHT_GREY);
}

// Reads a key that is waiting, with the scan code of an extended key.
int read_waiting_key() {
    int key = pc::getch();
    if (key == 0 && pc::kbhit()) pc::getch();
    return key;
}

// The frame every table shares: heading, rows, the step of the moment and the
// keys, one refresh at a time, until Esc or the left-and-right chord.
void run_table(const Ephemeris& ephemeris, const char* lead, const char* blank_lines,
               void (*rows)(const Ephemeris&, const DisplayedMoment&, const TableParams&,
                            const CivilZone&),
               CivilTime time, const TableParams& settings, const CivilZone& zone) {
    bool auto_update = false, quit = false, time_held = false;
    cursor_show(false);
    pc::textbackground(BLACK);
    while (!quit) {
        pc::gotoxy(1, 1);
        pc::textcolor(LIGHT_GREY);
        if (settings.update_mode == 0) read_clock_gmt(time, zone);
        const DisplayedMoment t = displayed_moment_of(ephemeris, time, zone, settings.longitude);
        write_heading(lead, t, settings);
        rows(ephemeris, t, settings, zone);
        if (settings.update_mode != 0 &&
            step_time_or_hold(time, settings.update_mode, settings.update_rate, time_held))
            beep(1);
        if (auto_update) {
            if (key_ready()) {
                read_waiting_key();
                auto_update = false;
            } else if (mouse_state().present && mouse_chord() != 0) {
                auto_update = false;
            } else {
                pc::cputs(blank_lines);
                show_stop_prompt();
            }
        }
        if (!auto_update) {
            pc::cputs(blank_lines);
            show_update_prompt();
            int key = wait_key();
            if (key == 0 && key_ready()) pc::getch();     // the scan code of an extended key
            pc::textcolor(LIGHT_GREY);
            pc::cputs("\r");
            pc::clreol();
            if (key == KEY_ESC || key == 3)
                quit = true;
            else if (key == 2 || key == 'A' || key == 'a')
                auto_update = true;
        }
        pc::textcolor(LIGHT_GREY);
        pc::frame_end();
    }
    cursor_show(true);
}

}  // namespace

void show_update_prompt() {
    pc::textcolor(YELLOW);
    pc::cputs("Press any Key ");
    pc::textcolor(LIGHT_GREEN);
    pc::cputs("(L)");
    pc::textcolor(YELLOW);
    pc::cputs(" to Update  ( A-Auto Update ");
    pc::textcolor(LIGHT_GREEN);
    pc::cputs("(R)");
    pc::textcolor(YELLOW);
    pc::cputs(", Escape-Quit ");
    pc::textcolor(LIGHT_GREEN);
    pc::cputs("(L-R)");
    pc::textcolor(YELLOW);
    pc::cputs(" ) ...");
}

void show_stop_prompt() {
    pc::textcolor(YELLOW);
    pc::cputs("Press any Key ");
    pc::textcolor(LIGHT_GREEN);
    pc::cputs("(ANY)");
    pc::textcolor(YELLOW);
    pc::cputs(" to STOP Auto Updating");
}

void show_distances_table(const Ephemeris& ephemeris, const TableParams& settings,
                          const CivilZone& zone, CivilTime time) {
    run_table(ephemeris, "\n\rThe following are for   ", "\n\r\n\r", distances_rows, time,
              settings, zone);
}

void show_rise_set_table(const Ephemeris& ephemeris, const TableParams& settings,
                         const CivilZone& zone, CivilTime time) {
    run_table(ephemeris, "\n\r\n\rThe following are for   ", "\n\r\n\r\n\r\n\r", rise_set_rows,
              time, settings, zone);
}

void show_positions_table(const Ephemeris& ephemeris, const TableParams& settings,
                          const CivilZone& zone, CivilTime time) {
    run_table(ephemeris, "\n\r\n\rThe following are for   ", "\n\r\n\r\n\r\n\r", positions_rows,
              time, settings, zone);
}
