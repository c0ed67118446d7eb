// The Jupiter's Moons display: the base picture and the frame loop that moves
// the four moons by exclusive-or erase and redraw.
#include "solar/jupiter_moons.h"

#include <cstdio>

#include "ephemeris/angles.h"
#include "ephemeris/displayed_moment.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/mouse_services.h"
#include "services/symbol_tables.h"
#include "sky/graphics_layer.h"
#include "sky/printing.h"
#include "sky/status_lines.h"
#include "solar/body_sizes.h"
#include "solar/moon_view.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"
#include "timecal/time_stepping.h"

namespace {

// x = -1 when the moon is not drawn. A moon can also stand at x = -1 with
// part of its diamond on the screen, so `drawn` tells the two apart.
struct MoonPoint { int x, y; bool drawn; };

constexpr int16_t ORBIT_COLOUR = DARK_GREY, LABEL_COLOUR = DARK_GREY;

// The legend's names: default font at its own size, top-justified.
TextStyle legend_style(int16_t justify, int16_t colour) {
    return {pc::DEFAULT_FONT, 1, 1, justify, pc::TOP_TEXT, colour};
}

void legend_entry(int moon, int16_t text_x, int16_t circle_x, int16_t y, int16_t justify, int h) {
    draw_text(text_x, y, JUPITER_MOONS[moon].name, legend_style(justify, JUPITER_MOONS[moon].colour));
    pc::gr_circle(circle_x, y + h / 2, 4);   // in the colour the text was written in
}

// The next command: a mouse chord, replaced by a waiting key. Extended keys
// give 256 + their scan code.
int read_command() {
    int code = 0;
    if (mouse_state().present) code = mouse_chord();
    if (key_ready()) {
        code = pc::getch();
        if (code == 0) code = 256 + pc::getch();
    }
    return code;
}

}  // namespace

void draw_moon_base(const MoonView& view, int16_t symbol_set) {
    const double width = view.width, tilt = view.tilt;
    const bool orbits = view.show_orbits;
    const int w = pc::gr_max_x(), h_screen = pc::gr_max_y();
    const int cx = w / 2, cy = h_screen / 2;
    const double j = jupiter_drawn_diameter(w, width);
    clear_graphics();

    int16_t h = 0, text_width = 0;
    measure_text("X", legend_style(pc::LEFT_TEXT, LABEL_COLOUR), h, text_width);
    legend_entry(0, 20, 5, static_cast<int16_t>(4 * h), pc::LEFT_TEXT, h);
    legend_entry(1, static_cast<int16_t>(w - 20), static_cast<int16_t>(w - 5),
                 static_cast<int16_t>(4 * h), pc::RIGHT_TEXT, h);
    legend_entry(2, 20, 5, static_cast<int16_t>(h_screen - 3 * h), pc::LEFT_TEXT, h);
    legend_entry(3, static_cast<int16_t>(w - 20), static_cast<int16_t>(w - 5),
                 static_cast<int16_t>(h_screen - 3 * h), pc::RIGHT_TEXT, h);

    const int16_t jupiter = SYMBOL_COLOURS[symbol_set][SYMBOL_JUPITER];
    set_draw_colour(jupiter);
    pc::gr_circle(cx, cy, static_cast<int>(j / 2.0));
    set_fill_style(pc::SOLID_FILL, jupiter);
    flood_fill(static_cast<int16_t>(cx), static_cast<int16_t>(cy), jupiter);

    if (orbits) {
        set_draw_colour(ORBIT_COLOUR);
        for (const JupiterMoon& m : JUPITER_MOONS) {
            if (tilt >= 0.01) {
                pc::gr_ellipse(cx, cy, 0, 360, static_cast<int>(j * m.orbit_factor),
                               static_cast<int>(j * m.orbit_factor * tilt));
            } else {
                pc::gr_set_write_mode(pc::COPY_PUT);
                pc::gr_line(static_cast<int>(cx - j * m.orbit_factor), cy,
                            static_cast<int>(cx + j * m.orbit_factor), cy);
            }
        }
    }

    char label[40];
    std::snprintf(label, sizeof label, "%1.3lfE+6 Km", width / 1000000.0);
    group_thousands(label, sizeof label);
    draw_text(1, 1, label, {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::TOP_TEXT, LABEL_COLOUR});
    std::snprintf(label, sizeof label, "Tilt:%1.0lf\370", tilt * 90.0);
    draw_text(static_cast<int16_t>(w), 1, label,
              {pc::DEFAULT_FONT, 1, 2, pc::RIGHT_TEXT, pc::TOP_TEXT, LABEL_COLOUR});
}

int16_t run_jupiter_moons(MoonDisplayParams& params) {
    MoonView& view = params.view;
    CivilTime& time = params.time;
    const int16_t update_mode = params.update_mode, update_rate = params.update_rate;
    MoonPoint moon_points[4];
    DateLine date_line;
    // The base picture, with no moon drawn on it yet.
    auto draw_base = [&] {
        draw_moon_base(view, params.symbol_set);
        for (MoonPoint& p : moon_points) p = {-1, 0, false};
    };
    bool trails = params.trails_on != 0;
    view.width = SIZE_OBJECTS[SIZE_JUPITER].diameter_km * view.zoom;
    draw_base();
    bool time_held = false;
    bool first_frame = true;

    for (;;) {
        switch (moon_command(read_command(), view, trails, first_frame)) {
        case MOON_LEAVE:
            return 0;
        case MOON_SKIP:            // a zoom ends the pass without a frame
            pc::frame_end();
            continue;
        case MOON_REDRAW_ONLY:
            draw_base();
            pc::frame_end();
            continue;
        case MOON_REDRAW_AND_FRAME:
            draw_base();
            break;
        case MOON_PRINT:
            print_screen("Jupiter's Moons", params.printer_passes);
            break;
        case MOON_FRAME:
            break;
        }

        if (update_mode == 0) read_clock_gmt(time, params.zone);
        const DisplayedMoment moment =
            displayed_moment_of(*params.ephemeris, time, params.zone, params.longitude);
        const DayNumber t = moment.day_number;
        draw_date_line(date_line, moment, false, date_line_position(trails, first_frame));

        const int w = pc::gr_max_x(), h = pc::gr_max_y();
        for (int i = 0; i < 4; ++i) {
            const int16_t r = static_cast<int16_t>(moon_half_size(i, w, view.width));
            set_draw_colour(JUPITER_MOONS[i].colour);
            MoonPoint& old = moon_points[i];
            if (old.drawn && !trails)
                draw_diamond(static_cast<int16_t>(old.x), static_cast<int16_t>(old.y), r,
                             pc::XOR_PUT);
            const MoonPlace p = moon_place(i, t, w, h, view.width, view.tilt);
            if (p.hidden) {
                old = {-1, 0, false};
                continue;
            }
            draw_diamond(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), r,
                         trails ? pc::COPY_PUT : pc::XOR_PUT);
            old = {p.x, p.y, true};
        }
        pc::gr_set_write_mode(pc::COPY_PUT);

        draw_update_status(update_mode, update_rate);
        if (update_mode != 0 && step_time_or_hold(time, update_mode, update_rate, time_held))
            beep(1);
        pc::frame_end();
    }
}
