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


namespace {

constexpr int16_t HINT_COLOUR = RED;   // red: left out of printouts
constexpr int16_t ERASE_COLOUR = BLACK;
const char* const PICK_PENDING_HINT = "Pick Mode Pending";
const char* const PRINT_PENDING_HINT = "Print Pending";
const char* const WAIT_HINT = "Wait ...";
const char* const PRINTING_HINT = "Printing";

struct BodyMark {
    ScreenPoint at;
    int16_t phase = 0;   // Moon phase it was drawn with
};

class SkyLoop {
public:
    explicit SkyLoop(SkyDisplayParams& params)
        : p_(params), ephemeris_(*params.ephemeris), view_(params.view) {
        observer_place_ = Observer{p_.latitude, p_.longitude};
        style_ = symbol_style_of(params);
        style_.trails = params.trails_on != 0;
        style_.enlarged = params.enlarged_stars != 0;
        style_.faintest = params.third_cutoff;
        if (params.catalogue) {
            stars_ = params.catalogue->star_list;
            comets_ = params.catalogue->comet_list;
            style_.brightest = params.catalogue->brightest_star_magnitude;
        }
    }

    int16_t run() {
        if (p_.kind == SKY_MAP)
            draw_sky_map_frame(true, view_.map_window, labels_, style_, p_.update_mode,
                               p_.update_rate);
        while (frame()) pc::frame_end();
        clear_graphics();
        return 0;
    }

private:

    // One pass; false when the user leaves.
    bool frame() {
        if (redraw_) rebuild();
        if (p_.update_mode == 0)
            read_clock_gmt(p_.time, p_.zone);
        new_moment();
        show_date_line();
        if (!redraw_) move_bodies();
        if (!move_stars()) return false;
        if (!redraw_ && p_.comets_on) move_comets();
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
        for (StarRecord* s = stars_ ? stars_->next : nullptr; s; s = s->next)
            s->screen_x = -1;
        for (CometRecord* c = comets_; c; c = c->next) c->screen_x = -1;
        switch (p_.kind) {
            case SKY_HORIZON:
                clear_graphics();
                draw_horizon_frame(view_.horizon_azimuth, style_, p_.update_mode, p_.update_rate);
                break;
            case SKY_ZENITH:
                clear_graphics();
                draw_zenith_frame(style_, p_.update_mode, p_.update_rate);
                break;
            case SKY_MAP:
                draw_sky_map_frame(false, view_.map_window, labels_, style_, p_.update_mode,
                                   p_.update_rate);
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
        const int position = date_line_position(style_.trails, first_after_redraw_);
        draw_date_line(date_line_, moment_, p_.kept.sidereal_shown, position);
    }

    // Projects (ra, dec) on this display and draws the symbol there when visible.
    ScreenPoint place(const Symbol& symbol, double ra, double dec) {
        if (p_.kind == SKY_MAP) return project_sky_map(ra, dec, view_.map_window, symbol, style_);
        const double d = dec * RAD_PER_DEG;
        return place_horizontal(symbol, ra, std::sin(d), std::cos(d));
    }

    // The same on the Horizon or the Zenith display, with the declination
    // given by its sine and cosine. Below the display's lowest altitude the
    // azimuth is not needed.
    ScreenPoint place_horizontal(const Symbol& symbol, double ra, double sin_dec, double cos_dec) {
        AltitudeTerms terms;
        const double alt = altitude_of(observer_, ra, sin_dec, cos_dec, terms);
        const bool horizon = p_.kind == SKY_HORIZON;
        if (alt < (horizon ? horizon_lowest_altitude() : view_.zenith_angle)) return ScreenPoint{};
        const double az = azimuth_of(observer_, terms);
        if (horizon) return project_horizon(alt, az, view_.horizon_azimuth, symbol, style_);
        return project_zenith(alt, az, view_.zenith_angle, symbol, style_);
    }

    void move_bodies() {
        for (int k = BODY_SUN; k < BODY_COUNT; ++k) {
            if (k == BODY_EARTH || p_.body_on == nullptr || p_.body_on[k] != 1) continue;
            double ra, dec, phase = 0.0;
            ephemeris_.body_sky_place(k, observer_place_, moment_.day_number, ra, dec, phase);
            BodyMark& mark = bodies_[k];
            const int16_t kind = static_cast<int16_t>(k);
            if (mark.at.x != -1) redraw_symbol_at(mark.at, {kind, mark.phase, 0.0}, style_);
            mark.phase = static_cast<int16_t>(phase);
            mark.at = place({kind, mark.phase, 0.0}, ra, dec);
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
        const MapWindow& window = view_.map_window;
        long leave_out = 0;
        for (StarRecord* s = stars_ ? stars_->next : nullptr; s; s = s->next) {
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
            const Symbol star{s->star_class, 0, s->magnitude};
            if (s->screen_x != -1) redraw_symbol_at({s->screen_x, s->screen_y}, star, style_);
            if (!horizontal && !inside_map_window(ra, dec, window)) {
                s->screen_x = s->screen_y = -1;
                continue;
            }
            const ScreenPoint at = horizontal
                                       ? place_horizontal(star, ra, sin_dec, cos_dec)
                                       : project_sky_map(ra, dec, window, star, style_);
            s->screen_x = at.x;
            s->screen_y = at.y;
        }
        return true;
    }

    void move_comets() {
        for (CometRecord* c = comets_; c; c = c->next) {
            double ra, dec;
            ephemeris_.comet_sky_place(*c, observer_place_, moment_.day_number, ra, dec);
            const Symbol comet{c->comet_kind, 0, 0.0};
            if (c->screen_x != -1) redraw_symbol_at({c->screen_x, c->screen_y}, comet, style_);
            const ScreenPoint at = place(comet, ra, dec);
            c->screen_x = at.x;
            c->screen_y = at.y;
        }
    }

    // Reads one key, or else one mouse chord, and carries it out. False when
    // the user leaves.
    bool poll() {
        int code = 0;
        if (key_ready())
            code = pc::getch();   // the 0 before an extended key's scan code does nothing
        else if (mouse_state().present)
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
                if (zoom_map_in(view_.map_window)) window_changed();
                break;
            case SKY_ZOOM_OUT:
                if (zoom_map_out(view_.map_window)) window_changed();
                break;
            case SKY_VIEW_LEFT:
            case SKY_VIEW_RIGHT: {
                const int step = action == SKY_VIEW_LEFT ? -1 : 1;
                if (p_.kind == SKY_HORIZON) {
                    view_.horizon_azimuth = turn_horizon(view_.horizon_azimuth, step);
                    redraw_ = true;
                } else {
                    step < 0 ? pan_map_left(view_.map_window) : pan_map_right(view_.map_window);
                    window_changed();
                }
                break;
            }
            case SKY_PAN_UP:
                pan_map_up(view_.map_window);
                window_changed();
                break;
            case SKY_PAN_DOWN:
                pan_map_down(view_.map_window);
                window_changed();
                break;
            case SKY_FLIP_CHORDS:
                chord_direction_ = -chord_direction_;
                beep(2);
                break;
            case SKY_FULL_MAP:
                toggle_full_map_view(view_.map_window, p_.kept.full_map, screen_aspect());
                window_changed();
                break;
            case SKY_TRAILS:
                style_.trails = !style_.trails;
                redraw_ = true;
                break;
            case SKY_PRINT:
                print_pending_ = true;
                show_hints(PRINT_PENDING_HINT, HINT_COLOUR);
                break;
            case SKY_FIND: find(); break;
            case SKY_SIDEREAL:
                p_.kept.sidereal_shown = !p_.kept.sidereal_shown;
                beep(1);
                new_moment();
                show_date_line();
                break;
        }
        return true;
    }

    void window_changed() { redraw_ = true; }

    // What pick mode and find are handed of this display.
    PickContext pick_context() const {
        PickContext context = pick_context_of(p_);
        context.view = p_.kind;
        context.sky = view_;
        context.moment = moment_;
        context.style = style_;
        return context;
    }

    void find() {
        if (!p_.hooks || !p_.hooks->find_object) return;
        PickContext context = pick_context();
        const int16_t result = p_.hooks->find_object(context);
        if (result == 2) {
            view_ = context.sky;
            redraw_ = true;
            pick_pending_ = true;   // the rebuilt screen shows the hints
        } else if (result == 1) {
            pick_pending_ = true;
            show_hints(PICK_PENDING_HINT, HINT_COLOUR);
        }
    }

    void enter_pick_mode() {
        show_hints(PICK_PENDING_HINT, ERASE_COLOUR);
        if (p_.hooks && p_.hooks->pick_mode) p_.hooks->pick_mode(pick_context());
        pick_pending_ = false;
    }

    void print() {
        print_pending_ = false;
        show_hints(PRINT_PENDING_HINT, ERASE_COLOUR);
        print_screen(p_.kind == SKY_HORIZON ? "Horizon" : p_.kind == SKY_ZENITH ? "Zenith" : "Sky Map",
                     p_.printer_passes, PRINTING_HINT);
    }

    SkyDisplayParams& p_;
    const Ephemeris& ephemeris_;
    Observer observer_place_;
    SkyView& view_;             // the caller's, which it reads back
    SymbolStyle style_;
    StarList* stars_ = nullptr;      // the catalogue's lists
    CometRecord* comets_ = nullptr;
    MapLabels labels_;
    DateLine date_line_;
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
