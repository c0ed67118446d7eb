#include "solar/solar_orbits.h"

#include "ephemeris/displayed_moment.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/console_services.h"
#include "services/menu_setup.h"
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

// Each view keeps its own last points of the Sun and the planets.
OrbitPoints top_body_points;
OrbitPoints edge_body_points;

// A key waiting replaces the mouse chord. An extended key comes as 0 and its
// scan code; both are taken, so that a scan code is never read as a letter
// (the Down arrow's 80 is "P").
int read_orbit_command() {
    int code = mouse_present ? mouse_chord() : 0;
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

int16_t run_orbit_view(const Ephemeris& ephemeris, OrbitView view, int16_t* body_on, int16_t trails_on, const CivilZone& zone,
                       CivilTime time, int16_t update_mode, int16_t update_rate) {
    const bool top = view == OrbitView::Top;
    OrbitPoints& points = top ? top_body_points : edge_body_points;
    int16_t& scale = top ? orbit_scale : edge_scale;
    const int16_t default_scale = top ? DEFAULT_ORBIT_SCALE : DEFAULT_EDGE_SCALE;

    bool trails = trails_on != 0;
    bool first_frame = true;
    bool pick_requested = false;
    bool time_held = false;
    clear_orbit_view(points);
    draw_scale_label(scale);

    for (;;) {
        const OrbitCommand command = orbit_command_of(read_orbit_command(), top);
        switch (command) {
            case OrbitCommand::Leave:
                clear_orbit_view(points);
                return 0;
            case OrbitCommand::ToggleTrails:
                clear_orbit_view(points);
                draw_scale_label(scale);
                trails = !trails;
                if (trails) first_frame = true;
                break;
            case OrbitCommand::ZoomIn:
            case OrbitCommand::ZoomOut:
            case OrbitCommand::ZoomOutTen: {
                int16_t changed = scale;
                if (zoom_orbit_scale(changed, command)) {
                    clear_orbit_view(points);
                    scale = changed;
                    draw_scale_label(scale);
                    if (trails) first_frame = true;
                }
                pc::frame_end();   // a zoom key ends the pass without drawing
                continue;
            }
            case OrbitCommand::ResetScale:
                clear_orbit_view(points);
                scale = default_scale;
                draw_scale_label(scale);
                if (trails) first_frame = true;
                break;
            case OrbitCommand::Print: print_screen("Solar Orbits"); break;
            case OrbitCommand::Pick: pick_requested = true; break;
            case OrbitCommand::Pause: pause_for_key(); break;
            case OrbitCommand::Draw: break;
        }

        if (update_mode == 0) read_clock_gmt(time, zone);
        const DisplayedMoment moment = displayed_moment_of(ephemeris, time, zone, setup.longitude);
        draw_date_line(moment, false, date_line_position(trails, first_frame));
        draw_update_status(update_mode, update_rate);

        draw_orbit_objects(ephemeris, view, points, body_on, moment.day_number, scale, trails);

        if (top && pick_requested) {
            pick_requested = false;
            PickContext context{};
            context.ephemeris = &ephemeris;
            context.latitude = setup.latitude;   // where the picked body is seen from
            context.longitude = setup.longitude;
            context.view = PICK_ORBIT_TOP;
            context.moment = moment;
            context.body_on = body_on;
            context.orbit_scale = orbit_scale;
            if (display_hooks.pick_mode) display_hooks.pick_mode(context);
        }
        if (update_mode != 0 && step_time_or_hold(time, update_mode, update_rate, time_held))
            beep(1);
        pc::frame_end();
    }
}

}  // namespace

int16_t run_orbits_top_view(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone,
                            CivilTime time, int16_t update_mode, int16_t update_rate) {
    return run_orbit_view(ephemeris, OrbitView::Top, body_on, trails_on, zone, time, update_mode,
                          update_rate);
}

int16_t run_orbits_edge_view(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone,
                             CivilTime time, int16_t update_mode, int16_t update_rate) {
    return run_orbit_view(ephemeris, OrbitView::Edge, body_on, trails_on, zone, time, update_mode,
                          update_rate);
}

int16_t run_solar_orbits(const Ephemeris& ephemeris, int16_t* body_on, int16_t trails_on, const CivilZone& zone, CivilTime time,
                         int16_t update_mode, int16_t update_rate) {
    if (setup.orbit_view == 1)
        return run_orbits_top_view(ephemeris, body_on, trails_on, zone, time, update_mode, update_rate);
    return run_orbits_edge_view(ephemeris, body_on, trails_on, zone, time, update_mode, update_rate);
}
