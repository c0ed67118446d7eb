#include "pick/pick_mode.h"

#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/sun_planets.h"
#include "pick/info_panel.h"
#include "pick/object_info.h"
#include "pick/pick_cursor.h"
#include "pick/pick_search.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/mouse_services.h"
#include "services/multitasker.h"
#include "sky/constellation_drawing.h"
#include "sky/graphics_layer.h"
#include "sky/printing.h"
#include "sky/projections.h"
#include "sky/sky_display.h"
#include "sky/status_lines.h"

namespace {
constexpr int16_t HINT_COLOUR = RED;
constexpr int16_t ERASE = 0;
constexpr int16_t PANEL_WIDTH = 240, PANEL_HEIGHT = 126, PANEL_FRAME = 15, PANEL_TEXT = 11;
constexpr int16_t KEY_PRINT = 'l', KEY_PRINT_CAPITAL = 'L';
const char* const EXIT_HINT = "Esc to Exit Pick Mode";
const char* const PRESS_ANY_KEY = "Press Any Key";
const char* const PRINTING = "Printing";

const char* select_hint(int16_t view) {
    return view == PICK_ORBIT_TOP ? "s-Select" : "s-Select  o-Outline";
}

void show_hints(int16_t view, int16_t colour) {
    show_status_hint(2, select_hint(view), colour);
    show_status_hint(1, EXIT_HINT, colour);
}

void drop_mouse_motion() {
    if (mouse_state().present) mouse_motion();
}

const char* view_name(int16_t view) {
    switch (view) {
    case PICK_HORIZON: return "Horizon";
    case PICK_ZENITH: return "Zenith";
    case PICK_SKY_MAP: return "Sky Map";
    default: return "Solar Orbits";
    }
}

void print_with_hint(const PickContext& c) {
    print_screen(view_name(c.view), c.printer_passes, PRINTING);
}

void draw_outlines(const PickContext& c, bool on) {
    OutlineView view;
    view.ephemeris = c.ephemeris;
    view.view = c.view;
    view.sky = c.sky;
    view.longitude = c.longitude;
    view.latitude = c.latitude;
    view.day_number = c.moment.day_number;
    view.gmt_hours = c.moment.gmt_hours;
    draw_all_outlines(view, on);
}

// Draws a chosen object again, plainly, with the view's projection and gives its point.
ScreenPoint mark_object(const PickContext& c, const PickedObject& o, const Symbol& symbol) {
    SymbolStyle plainly = c.style;
    plainly.trails = true;
    switch (c.view) {
        case PICK_HORIZON: return project_horizon(o.alt, o.az, c.sky.horizon_azimuth, symbol, plainly);
        case PICK_ZENITH: return project_zenith(o.alt, o.az, c.sky.zenith_angle, symbol, plainly);
        case PICK_SKY_MAP: return project_sky_map(o.ra, o.dec, c.sky.map_window, symbol, plainly);
        default:
            return plot_orbit_top(o.orbit_longitude, o.orbit_radius, c.orbit_scale, symbol, plainly);
    }
}

Observer observer_of(const PickContext& c) { return Observer{c.latitude, c.longitude}; }

ObserverFrame observer_frame_of(const PickContext& c) {
    return c.ephemeris->observer_frame(observer_of(c), c.moment.day_number, c.moment.gmt_hours);
}

// The pick point in the view's coordinates; false when it lies outside the picture.
bool map_point(const PickContext& c, int16_t x, int16_t y, PickedObject& point) {
    switch (c.view) {
        case PICK_HORIZON:
        case PICK_ZENITH: {
            int16_t r = c.view == PICK_HORIZON
                            ? screen_to_horizon(x, y, c.sky.horizon_azimuth, point.alt, point.az)
                            : screen_to_zenith(x, y, c.sky.zenith_angle, point.alt, point.az);
            if (r != 0) return false;
            horizontal_to_equatorial(observer_frame_of(c), point.alt, point.az, point.ra,
                                     point.dec);
            return true;
        }
        case PICK_SKY_MAP:
            return screen_to_sky_map(x, y, c.sky.map_window, point.ra, point.dec) == 0;
        default:
            screen_to_orbit_plane(x, y, c.orbit_scale, point.orbit_longitude, point.orbit_radius);
            point.ra = NO_POSITION;
            return true;
    }
}

// Searches around the point and fills in what the panel shows of the choice.
PickedObject choose_object(const PickContext& c, const PickedObject& point) {
    const DayNumber day = c.moment.day_number;
    const Ephemeris& ephemeris = *c.ephemeris;
    const Observer observer = observer_of(c);
    const Catalogue none;
    const Catalogue& catalogue = catalogue_of(c, none);
    CometRecord* const comets = c.comets_on ? catalogue.comet_list : nullptr;
    double star_distance = ORBIT_NO_STAR, body_distance, comet_distance;
    StarRecord* star = nullptr;
    PickPosition body_data, comet_data;
    int16_t body;
    CometRecord* comet;
    if (c.view == PICK_ORBIT_TOP) {
        body = nearest_orbit_body(ephemeris, observer, c.body_on, c.orbit_scale, day,
                                  point.orbit_longitude, point.orbit_radius, body_distance,
                                  body_data);
        comet = nearest_orbit_comet(ephemeris, observer, comets, c.orbit_scale,
                                    point.orbit_longitude, point.orbit_radius, day,
                                    comet_distance, comet_data);
    } else {
        double catalogue_ra, catalogue_dec;   // the stars are searched in their own frame
        ephemeris.star_catalogue_place(point.ra, point.dec, day, catalogue_ra, catalogue_dec);
        star = nearest_star(catalogue.star_list, catalogue_ra, catalogue_dec, star_distance);
        body = nearest_body(ephemeris, observer, c.body_on, day, point.ra, point.dec, body_distance,
                            body_data);
        comet = nearest_comet(ephemeris, observer, comets, point.ra, point.dec, day,
                              comet_distance, comet_data);
    }
    PickedObject o = point;
    const int16_t choice = choose_candidate(star != nullptr, star_distance, body >= 0, body_distance,
                                            comet != nullptr, comet_distance);
    if (choice == 0) return o;
    if (choice == 1) {
        o.kind = PICKED_STAR;
        o.star = star;
        ephemeris.catalogue_star_place(star->record_index, star_ra_hours(*star),
                                       star_dec_degrees(*star), observer, day, o.ra, o.dec);
        o.magnitude = star_magnitude(*star);
    } else if (choice == 2) {
        o.kind = PICKED_BODY;
        o.body_id = body;
        o.ra = body_data.ra;
        o.dec = body_data.dec;
        o.phase = body_data.phase;
        o.orbit_longitude = body_data.orbit_longitude;
        o.orbit_radius = body_data.orbit_radius;
        if (body == BODY_MOON) {
            double ra, dec;
            ephemeris.body_sky_place(BODY_MOON, observer, day, ra, dec, o.phase);
        }
        o.magnitude = ephemeris.body_magnitude(body, observer, day);
        if (body != BODY_MOON)
            ephemeris.body_distances(body, observer, day, o.sun_distance, o.earth_distance);
    } else {
        o.kind = PICKED_COMET;
        o.comet = comet;
        o.body_id = comet->comet_kind;
        o.ra = comet_data.ra;
        o.dec = comet_data.dec;
        o.orbit_longitude = comet_data.orbit_longitude;
        o.orbit_radius = comet_data.orbit_radius;
        o.magnitude = ephemeris.comet_magnitude(*comet, observer, day);
        ephemeris.comet_distances(*comet, observer, day, o.sun_distance, o.earth_distance);
    }
    if (c.view != PICK_ORBIT_TOP)
        equatorial_to_horizontal(observer_frame_of(c), o.ra, o.dec, o.alt, o.az);
    return o;
}

void mark_and_point_at(PickCursor& cursor, const PickContext& c, PickedObject& o) {
    ScreenPoint at;
    pick_cursor_hide(cursor);
    if (o.kind == PICKED_STAR) {
        at = mark_object(c, o, {o.star->star_class, 0, o.magnitude});
        o.star->screen_x = at.x;
        o.star->screen_y = at.y;
    } else {
        at = mark_object(c, o, {o.body_id, static_cast<int16_t>(o.phase), 0.0});
    }
    // An object just outside the picture has no point to go to: the cursor stays.
    if (at.x >= 0 && at.y >= 0) pick_cursor_place(cursor, at.x, at.y);
    pick_cursor_show(cursor);
}

void show_panel(const PickCursor& cursor, const PickContext& c, const PickedObject& o) {
    int16_t cx, cy;
    pick_cursor_position(cursor, cx, cy);
    const int16_t left = cx >= pc::gr_max_x() / 2 ? 0 : static_cast<int16_t>(pc::gr_max_x() - PANEL_WIDTH);
    InfoPanel panel;
    if (open_info_panel(panel, left, 0, PANEL_WIDTH, PANEL_HEIGHT, 0, 0, PANEL_FRAME) != 0) return;
    StarFileRecord record{};
    const Catalogue none;
    const bool have_record =
        o.kind == PICKED_STAR &&
        read_star_record(catalogue_of(c, none).star_file_path, o.star->record_index, record) == 0;
    InfoRow rows[INFO_ROWS_MAX];
    const int n = build_info_rows(o, c.view, have_record ? &record : nullptr,
                                  panel.char_height, panel.char_width, rows);
    for (int i = 0; i < n; ++i) draw_panel_text(rows[i].x, rows[i].y, rows[i].text, PANEL_TEXT);

    info_panel_viewport_off(panel);
    show_status_hint(2, PRESS_ANY_KEY, HINT_COLOUR);
    flush_keys();
    int16_t sx, sy, key;
    do key = read_pick_key(sx, sy);
    while (key == PICK_KEY_MOUSE_MOVE);
    show_status_hint(2, PRESS_ANY_KEY, ERASE);
    if (key == KEY_PRINT || key == KEY_PRINT_CAPITAL) print_with_hint(c);
    info_panel_viewport_on(panel);
    close_info_panel(panel);
    drop_mouse_motion();
}

void select_at_cursor(PickCursor& cursor, const PickContext& c) {
    show_hints(c.view, ERASE);
    int16_t x, y;
    pick_cursor_position(cursor, x, y);
    PickedObject point;
    if (!map_point(c, x, y, point)) return;
    PickedObject o = choose_object(c, point);
    if (o.kind != PICKED_NOTHING) mark_and_point_at(cursor, c, o);
    show_panel(cursor, c, o);
}

// Moves of the key loop: code -> steps in units of the keyboard step (8) or of one pixel.
struct Move { int16_t code; int8_t dx, dy; bool by_step; };
const Move MOVES[] = {
    {73, 1, -1, true}, {71, -1, -1, true}, {72, 0, -1, true}, {75, -1, 0, true},
    {77, 1, 0, true},  {79, -1, 1, true},  {80, 0, 1, true},  {81, 1, 1, true},
    {55, -1, -1, false}, {56, 0, -1, false}, {57, 1, -1, false}, {52, -1, 0, false},
    {54, 1, 0, false},   {49, -1, 1, false}, {50, 0, 1, false},  {51, 1, 1, false},
};

bool move_cursor(PickCursor& cursor, int16_t code, int16_t step_x, int16_t step_y) {
    for (const Move& m : MOVES) {
        if (m.code != code) continue;
        const int16_t sx = m.by_step ? step_x : 1, sy = m.by_step ? step_y : 1;
        if (m.dx) pick_cursor_move(cursor, static_cast<int16_t>(m.dx * sx), 0);
        if (m.dy) pick_cursor_move(cursor, 0, static_cast<int16_t>(m.dy * sy));
        return true;
    }
    return false;
}
}  // namespace

int16_t read_pick_key(int16_t& step_x, int16_t& step_y) {
    if (mouse_state().present) {
        mouse_motion();
        for (;;) {
            if (mouse_right_clicked()) return KEY_ESC;
            if (mouse_left_clicked()) return 83;
            if (mouse_center_clicked()) return 111;
            const MouseMotion motion = mouse_motion();
            if (motion.dx != 0 || motion.dy != 0) {
                step_x = static_cast<int16_t>(motion.dx);
                step_y = static_cast<int16_t>(-motion.dy);
                return PICK_KEY_MOUSE_MOVE;
            }
            if (key_ready()) break;
            multitasker_pause();
            pc::idle();
        }
    }
    step_x = step_y = 8;
    return static_cast<int16_t>(pc::getch());   // waits, giving up the time slice
}

void run_pick_mode(PickCursor& cursor, const PickContext& context) {
    drop_mouse_motion();
    pick_cursor_show(cursor);
    beep(1);
    bool outlines = false, hints_due = true;
    for (;;) {
        if (hints_due) {
            show_hints(context.view, HINT_COLOUR);
            hints_due = false;
        }
        int16_t step_x, step_y;
        pick_cursor_hold_mouse(cursor);
        const int16_t key = read_pick_key(step_x, step_y);
        switch (key) {
            case KEY_ESC:
                pick_cursor_release_mouse();
                show_hints(context.view, ERASE);
                pick_cursor_hide(cursor);
                if (outlines) draw_outlines(context, false);
                return;
            case KEY_RETURN:
            case 83:
            case 115:
                select_at_cursor(cursor, context);
                hints_due = true;
                break;
            case 111:
            case 104:
                if (context.view == PICK_ORBIT_TOP) break;
                pick_cursor_hide(cursor);
                draw_outlines(context, !outlines);
                outlines = !outlines;
                pick_cursor_show(cursor);
                break;
            case KEY_PRINT:
            case KEY_PRINT_CAPITAL:
                show_hints(context.view, ERASE);
                print_with_hint(context);
                show_hints(context.view, HINT_COLOUR);
                break;
            default:
                move_cursor(cursor, key, step_x, step_y);
                break;
        }
    }
}
