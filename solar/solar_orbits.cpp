#include "solar/solar_orbits.h"

#include "ephemeris/displayed_moment.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/console_services.h"
#include "services/mouse_services.h"
#include "sky/display_hooks.h"
#include "sky/printing.h"
#include "sky/status_lines.h"
#include "solar/orbit_commands.h"
#include "solar/orbit_views.h"
#include "timecal/calendar.h"
#include "timecal/clock_dst.h"
#include "timecal/time_stepping.h"

namespace {

// A key waiting replaces the mouse chord. An extended key comes as 0 and its
// scan code; both are taken, so that a scan code is never read as a letter
// (the Down arrow's 80 is "P").
int read_orbit_command() {
    int code = mouse_state().present ? mouse_chord() : 0;
    if (key_ready()) {
        code = pc::getch();
        if (code == 0 && key_ready()) pc::getch();
    }
    return code;
}

// The pause of the edge-on view: one key (or chord), consumed.
void pause_for_key() {
    if (wait_key() == 0 && key_ready()) pc::getch();
}

int16_t run_orbit_view(OrbitView view, OrbitDisplayParams& params) {
    const bool top = view == OrbitView::Top;
    const Ephemeris& ephemeris = *params.ephemeris;
    OrbitPoints points;   // the last points of the Sun and the planets
    int16_t& scale = top ? params.scales.top : params.scales.edge;
    const int16_t default_scale = top ? DEFAULT_ORBIT_SCALE : DEFAULT_EDGE_SCALE;
    const int16_t update_mode = params.update_mode, update_rate = params.update_rate;
    CivilTime& time = params.time;
    DateLine date_line;
    SymbolStyle style = symbol_style_of(params);
    CometRecord* const comets = params.catalogue ? params.catalogue->comet_list : nullptr;

    bool trails = params.trails_on != 0;
    bool first_frame = true;
    bool pick_requested = false;
    bool time_held = false;
    clear_orbit_view(points, comets);
    draw_scale_label(scale);

    for (;;) {
        const OrbitCommand command = orbit_command_of(read_orbit_command(), top);
        switch (command) {
            case OrbitCommand::Leave:
                clear_orbit_view(points, comets);
                return 0;
            case OrbitCommand::ToggleTrails:
                clear_orbit_view(points, comets);
                draw_scale_label(scale);
                trails = !trails;
                if (trails) first_frame = true;
                break;
            case OrbitCommand::ZoomIn:
            case OrbitCommand::ZoomOut:
            case OrbitCommand::ZoomOutTen: {
                int16_t changed = scale;
                if (zoom_orbit_scale(changed, command)) {
                    clear_orbit_view(points, comets);
                    scale = changed;
                    draw_scale_label(scale);
                    if (trails) first_frame = true;
                }
                pc::frame_end();   // a zoom key ends the pass without drawing
                continue;
            }
            case OrbitCommand::ResetScale:
                clear_orbit_view(points, comets);
                scale = default_scale;
                draw_scale_label(scale);
                if (trails) first_frame = true;
                break;
            case OrbitCommand::Print: print_screen("Solar Orbits", params.printer_passes); break;
            case OrbitCommand::Pick: pick_requested = true; break;
            case OrbitCommand::Pause: pause_for_key(); break;
            case OrbitCommand::Draw: break;
        }

        if (update_mode == 0) read_clock_gmt(time, params.zone);
        const DisplayedMoment moment =
            displayed_moment_of(ephemeris, time, params.zone, params.longitude);
        draw_date_line(date_line, moment, false, date_line_position(trails, first_frame));
        draw_update_status(update_mode, update_rate);

        style.trails = trails;
        draw_orbit_objects(view, points, {&ephemeris, params.body_on, params.comets_on, comets,
                                          moment.day_number, scale, style});

        if (top && pick_requested) {
            pick_requested = false;
            PickContext context = pick_context_of(params);
            context.view = PICK_ORBIT_TOP;
            context.moment = moment;
            context.style = style;
            context.orbit_scale = params.scales.top;
            if (params.hooks && params.hooks->pick_mode) params.hooks->pick_mode(context);
        }
        if (update_mode != 0 && step_time_or_hold(time, update_mode, update_rate, time_held))
            beep(1);
        pc::frame_end();
    }
}

}  // namespace

int16_t run_orbits_top_view(OrbitDisplayParams& params) {
    return run_orbit_view(OrbitView::Top, params);
}

int16_t run_orbits_edge_view(OrbitDisplayParams& params) {
    return run_orbit_view(OrbitView::Edge, params);
}

int16_t run_solar_orbits(OrbitDisplayParams& params) {
    if (params.orbit_view == 1) return run_orbits_top_view(params);
    return run_orbits_edge_view(params);
}
