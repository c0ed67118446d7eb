#include "sky/sky_display.h"

#include <cmath>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/displayed_moment.h"
#include "ephemeris/sun_planets.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/menu_setup.h"
#include "services/mouse_services.h"
#include "services/symbol_tables.h"
#include "sky/display_hooks.h"
#include "sky/graphics_layer.h"
#include "sky/printing.h"
#include "sky/projections.h"
#include "sky/sky_commands.h"
#include "sky/status_lines.h"
#include "sky/symbols.h"
#include "timecal/clock_dst.h"
#include "timecal/time_stepping.h"

bool sidereal_shown = false;

namespace {

constexpr int16_t HINT_COLOUR = RED;   // red: left out of printouts
constexpr int16_t ERASE_COLOUR = BLACK;
const char* const PICK_PENDING_HINT = "Pick Mode Pending";
const char* const PRINT_PENDING_HINT = "Print Pending";
const char* const WAIT_HINT = "Wait ...";
const char* const PRINTING_HINT = "Printing";

struct BodyMark {
    int16_t x = -1, y = -1;
    int16_t phase = 0;   // Moon phase it was drawn with
};

class SkyLoop {
public:
    explicit SkyLoop(SkyDisplayParams& params)
        : p_(params),
          ephemeris_(*params.ephemeris),
          view_(params.horizon_azimuth ? *params.horizon_azimuth : own_view_),
          trails_(params.trails_on != 0),
          enlarged_(params.enlarged_stars != 0) {
        if (p_.kind == SKY_MAP) window_ = sky_map_window;
        observer_place_.latitude = p_.latitude;
        observer_place_.longitude = p_.longitude;
    }

    int16_t run() {
        if (p_.kind == SKY_MAP)
            draw_sky_map_frame(true, p_.update_mode, p_.update_rate, window_);
        while (frame()) pc::frame_end();
        clear_graphics();
        return 0;
    }

private:
    void store_window() {
        if (p_.kind == SKY_MAP) sky_map_window = window_;
    }

    // One pass; false when the user leaves.
    bool frame() {
        if (redraw_) rebuild();
        if (p_.update_mode == 0)
            read_clock_gmt(p_.time, p_.zone);
        new_moment();
        show_date_line();
        if (!redraw_) move_bodies();
        if (!move_stars()) return false;
        if (!redraw_ && setup.comets_on) move_comets();
        if (!poll()) return false;
        if (pick_pending_ && !redraw_) enter_pick_mode();
        if (print_pending_) print();
        if (p_.update_mode != 0 &&
            step_time_or_hold(p_.time, p_.update_mode, p_.update_rate, time_held_))
            beep(1);
        return true;
    }

    void rebuild() {
        redraw_ = false;
        first_after_redraw_ = true;
        for (BodyMark& b : bodies_) b = BodyMark{};
        for (StarRecord* s = star_list ? star_list->next : nullptr; s; s = s->next)
            s->screen_x = -1;
        for (CometRecord* c = comet_list; c; c = c->next) c->screen_x = -1;
        switch (p_.kind) {
            case SKY_HORIZON:
                clear_graphics();
                draw_horizon_frame(view_, p_.update_mode, p_.update_rate);
                break;
            case SKY_ZENITH:
                clear_graphics();
                draw_zenith_frame(p_.update_mode, p_.update_rate);
                break;
            case SKY_MAP:
                draw_sky_map_frame(false, p_.update_mode, p_.update_rate, window_);
                break;
        }
        if (pick_pending_) show_hints(PICK_PENDING_HINT, HINT_COLOUR);
        flush_keys();
    }

    void show_hints(const char* first, int16_t colour) {
        show_status_hint(1, first, colour);
        show_status_hint(2, WAIT_HINT, colour);
    }

    void new_moment() {
        moment_ = displayed_moment_of(ephemeris_, p_.time, p_.zone, p_.longitude);
        observer_ =
            ephemeris_.observer_frame(observer_place_, moment_.day_number, moment_.gmt_hours);
    }

    void show_date_line() {
        const int position = date_line_position(trails_, first_after_redraw_);
        draw_date_line(moment_, sidereal_shown, position);
    }

    // Projects (ra, dec) on this display and draws kind there when visible.
    void place(int16_t kind, double ra, double dec, int16_t& x, int16_t& y, int16_t phase,
               double magnitude) {
        if (p_.kind == SKY_MAP) {
            project_sky_map(ra, dec, kind, trails_, x, y, phase, window_, enlarged_, magnitude);
            return;
        }
        const double d = dec * RAD_PER_DEG;
        place_horizontal(kind, ra, std::sin(d), std::cos(d), x, y, phase, magnitude);
    }

    // The same on the Horizon or the Zenith display, with the declination
    // given by its sine and cosine. Below the display's lowest altitude the
    // azimuth is not needed.
    void place_horizontal(int16_t kind, double ra, double sin_dec, double cos_dec, int16_t& x,
                          int16_t& y, int16_t phase, double magnitude) {
        AltitudeTerms terms;
        const double alt = altitude_of(observer_, ra, sin_dec, cos_dec, terms);
        const bool horizon = p_.kind == SKY_HORIZON;
        if (alt < (horizon ? horizon_lowest_altitude() : zenith_lowest_altitude())) {
            x = y = -1;
            return;
        }
        const double az = azimuth_of(observer_, terms);
        if (horizon)
            project_horizon(alt, az, view_, kind, trails_, x, y, phase, enlarged_, magnitude);
        else
            project_zenith(alt, az, kind, trails_, x, y, phase, enlarged_, magnitude);
    }

    void move_bodies() {
        for (int k = BODY_SUN; k < BODY_COUNT; ++k) {
            if (k == BODY_EARTH || p_.body_on == nullptr || p_.body_on[k] != 1) continue;
            double ra, dec, phase = 0.0;
            ephemeris_.body_sky_place(k, observer_place_, moment_.day_number, ra, dec, phase);
            BodyMark& mark = bodies_[k];
            const int16_t kind = static_cast<int16_t>(k);
            if (mark.x != -1)
                redraw_symbol_at(mark.x, mark.y, kind, trails_, mark.phase, enlarged_, 0.0);
            mark.phase = static_cast<int16_t>(phase);
            place(kind, ra, dec, mark.x, mark.y, mark.phase, 0.0);
        }
    }

    // False when the user left in the middle of it.
    bool move_stars() {
        const bool precise = ephemeris_.moves_stars();
        if (p_.kind == SKY_MAP) return precise ? move_stars_on<false, true>() : move_stars_on<false, false>();
        return precise ? move_stars_on<true, true>() : move_stars_on<true, false>();
    }

    // Input is tested before each star, except for the tests the platform
    // says could find nothing. An ephemeris that moves the stars moves each
    // to its place of the moment.
    template <bool horizontal, bool precise>
    bool move_stars_on() {
        const double lowest = p_.latitude - 90.0, highest = p_.latitude + 90.0;
        long leave_out = 0;
        for (StarRecord* s = star_list ? star_list->next : nullptr; s; s = s->next) {
            if (redraw_) break;
            if (s->star_class == SYMBOL_STAR_CLASS_4) continue;
            if (leave_out > 0) {
                --leave_out;
            } else {
                if (!poll()) return false;
                if (redraw_) break;
                leave_out = pc::input_tests_to_leave_out();
            }
            double ra = s->ra_hours, dec = s->dec_degrees;
            double sin_dec = s->sin_dec, cos_dec = s->cos_dec;
            if (precise)
                ephemeris_.catalogue_star_place(s->record_index, s->ra_hours, s->dec_degrees,
                                                observer_place_, moment_.day_number, ra, dec);
            if (horizontal && (dec < lowest || dec > highest)) continue;
            if (precise && horizontal) {
                const double d = dec * RAD_PER_DEG;
                sin_dec = std::sin(d);
                cos_dec = std::cos(d);
            }
            if (s->screen_x != -1)
                redraw_symbol_at(s->screen_x, s->screen_y, s->star_class, trails_, 0, enlarged_,
                                 s->magnitude);
            if (horizontal)
                place_horizontal(s->star_class, ra, sin_dec, cos_dec, s->screen_x, s->screen_y, 0,
                                 s->magnitude);
            else
                project_sky_map(ra, dec, s->star_class, trails_, s->screen_x, s->screen_y, 0,
                                window_, enlarged_, s->magnitude);
        }
        return true;
    }

    void move_comets() {
        for (CometRecord* c = comet_list; c; c = c->next) {
            double ra, dec;
            ephemeris_.comet_sky_place(*c, observer_place_, moment_.day_number, ra, dec);
            if (c->screen_x != -1)
                redraw_symbol_at(c->screen_x, c->screen_y, c->comet_kind, trails_, 0, enlarged_,
                                 0.0);
            place(c->comet_kind, ra, dec, c->screen_x, c->screen_y, 0, 0.0);
        }
    }

    // Reads one key, or else one mouse chord, and carries it out. False when
    // the user leaves.
    bool poll() {
        int code = 0;
        if (key_ready())
            code = pc::getch();   // the 0 before an extended key's scan code does nothing
        else if (mouse_present)
            code = sky_chord_code(mouse_chord(), chord_direction_);
        if (code == 0) return true;
        return act(sky_action_of(code, p_.kind, pick_pending_));
    }

    bool act(SkyAction action) {
        switch (action) {
            case SKY_NOTHING: break;
            case SKY_LEAVE: return false;
            case SKY_PICK:
                pick_pending_ = true;
                show_hints(PICK_PENDING_HINT, HINT_COLOUR);
                break;
            case SKY_ZOOM_IN:
                if (zoom_map_in(window_)) window_changed();
                break;
            case SKY_ZOOM_OUT:
                if (zoom_map_out(window_)) window_changed();
                break;
            case SKY_VIEW_LEFT:
            case SKY_VIEW_RIGHT: {
                const int step = action == SKY_VIEW_LEFT ? -1 : 1;
                if (p_.kind == SKY_HORIZON) {
                    view_ = turn_horizon(view_, step);
                    redraw_ = true;
                } else {
                    step < 0 ? pan_map_left(window_) : pan_map_right(window_);
                    window_changed();
                }
                break;
            }
            case SKY_PAN_UP:
                pan_map_up(window_);
                window_changed();
                break;
            case SKY_PAN_DOWN:
                pan_map_down(window_);
                window_changed();
                break;
            case SKY_FLIP_CHORDS:
                chord_direction_ = -chord_direction_;
                beep(2);
                break;
            case SKY_FULL_MAP:
                toggle_full_map_view(window_, graphics.aspect);
                window_changed();
                break;
            case SKY_TRAILS:
                trails_ = !trails_;
                redraw_ = true;
                break;
            case SKY_PRINT:
                print_pending_ = true;
                show_hints(PRINT_PENDING_HINT, HINT_COLOUR);
                break;
            case SKY_FIND: find(); break;
            case SKY_SIDEREAL:
                sidereal_shown = !sidereal_shown;
                beep(1);
                new_moment();
                show_date_line();
                break;
        }
        return true;
    }

    void window_changed() {
        store_window();
        redraw_ = true;
    }

    void find() {
        if (!display_hooks.find_object) return;
        const int16_t result = display_hooks.find_object(ephemeris_, p_.kind, moment_, window_,
                                                         p_.longitude, p_.latitude, view_);
        if (result == 2) {
            store_window();
            redraw_ = true;
            pick_pending_ = true;   // the rebuilt screen shows the hints
        } else if (result == 1) {
            pick_pending_ = true;
            show_hints(PICK_PENDING_HINT, HINT_COLOUR);
        }
    }

    void enter_pick_mode() {
        show_hints(PICK_PENDING_HINT, ERASE_COLOUR);
        PickContext context;
        context.ephemeris = &ephemeris_;
        context.view = p_.kind;
        context.horizon_azimuth = view_;
        context.latitude = p_.latitude;
        context.longitude = p_.longitude;
        context.moment = moment_;
        context.body_on = p_.body_on;
        context.map_window = window_;
        context.enlarged_stars = p_.enlarged_stars;
        if (display_hooks.pick_mode) display_hooks.pick_mode(context);
        pick_pending_ = false;
    }

    void print() {
        print_pending_ = false;
        show_hints(PRINT_PENDING_HINT, ERASE_COLOUR);
        show_status_hint(1, PRINTING_HINT, HINT_COLOUR);
        print_screen(p_.kind == SKY_HORIZON ? "Horizon" : p_.kind == SKY_ZENITH ? "Zenith" : "Sky Map");
        show_status_hint(1, PRINTING_HINT, ERASE_COLOUR);
    }

    SkyDisplayParams& p_;
    const Ephemeris& ephemeris_;
    Observer observer_place_;
    double own_view_ = 180.0;   // only when the caller hands no view direction
    double& view_;
    MapWindow window_ = {0.0, 0.0, 0.0, 0.0};
    bool trails_, enlarged_;
    bool redraw_ = true, first_after_redraw_ = false;
    bool pick_pending_ = false, print_pending_ = false;
    bool time_held_ = false;    // the stepped moment reached the end of the accepted years
    int chord_direction_ = 1;
    BodyMark bodies_[BODY_COUNT];
    DisplayedMoment moment_{};
    ObserverFrame observer_{};
};

}  // namespace

int16_t run_sky_display(SkyDisplayParams& params) {
    SkyLoop loop(params);
    return loop.run();
}
