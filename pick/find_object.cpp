#include "pick/find_object.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/comet_record.h"
#include "ephemeris/sun_planets.h"
#include "pick/find_search.h"
#include "pick/pick_cursor.h"
#include "platform/graphics_device.h"
#include "services/console_services.h"
#include "services/mouse_services.h"
#include "sky/graphics_layer.h"
#include "sky/projections.h"

namespace {

constexpr int16_t KIND_HORIZON = 0, KIND_ZENITH = 1, KIND_MAP = 2;
constexpr int16_t STAR_CODE = 11;

// A box of up to three texts that waits for one key; returns it in small letters.
int tell(const char* text1, const char* text2, const char* text3) {
    char answer[2] = {};
    InfoPanel box;
    show_find_box(box, text1, text2, text3, 1, answer, sizeof answer);
    close_find_box(box);
    return std::tolower(static_cast<unsigned char>(answer[0]));
}

bool star_loaded(const StarList* stars, long record_number) {
    for (const StarRecord* s = stars ? stars->next : nullptr; s; s = s->next)
        if (s->record_index == record_number) return true;
    return false;
}

// Whether the chosen object is drawn at all; says why not when it is not.
bool object_shown(const FindChoice& choice, const PickContext& context) {
    char text[48];
    if (choice.code == STAR_CODE) {
        if (context.stars_on == 0) {
            tell("STARS are currently", "turned OFF", "Press any Key");
            return false;
        }
        const double magnitude = star_magnitude(choice.star.magnitude_code);
        if (magnitude > context.style.faintest) {
            std::snprintf(text, sizeof text, "Objects of magnitude %1.2lf", magnitude);
            tell(text, "are currently turned OFF", "Press any Key");
            return false;
        }
        const Catalogue none;
        if (!star_loaded(catalogue_of(context, none).star_list, choice.record_number)) {
            tell("Selected object was not", "loaded from starfile", "Press any Key");
            return false;
        }
    } else if (choice.comet) {
        if (context.comets_on == 0) {
            tell("Comets are currently", "turned OFF", "Press any Key");
            return false;
        }
    } else if (!context.body_on || context.body_on[choice.code] != 1) {
        std::snprintf(text, sizeof text, "%s is currently", FIND_NAMES[choice.code]);
        tell(text, "turned OFF", "Press any Key");
        return false;
    }
    return true;
}

void equatorial_position(const Ephemeris& ephemeris, const Observer& observer,
                         const FindChoice& choice, DayNumber day, double& ra, double& dec) {
    if (choice.code == STAR_CODE) {
        ephemeris.catalogue_star_place(static_cast<int>(choice.record_number),
                                       star_ra_hours(choice.star.ra_code),
                                       star_dec_degrees(choice.star.dec_code), observer, day, ra,
                                       dec);
        return;
    }
    double phase = 0.0;
    if (choice.comet)
        ephemeris.comet_sky_place(*choice.comet, observer, day, ra, dec);
    else
        ephemeris.body_sky_place(choice.code, observer, day, ra, dec, phase);
}

bool above_horizon(double alt) {
    if (alt > 0.0) return true;
    char text[40];
    std::snprintf(text, sizeof text, "Object is %1.1lf\370", -alt);
    tell(text, "below the horizon.", "Press any Key");
    return false;
}

}  // namespace

int16_t find_object(PickCursor& cursor, PickContext& context) {
    const int16_t kind = context.view;
    const DisplayedMoment& moment = context.moment;
    SkyView& sky = context.sky;
    double& horizon_azimuth = sky.horizon_azimuth;
    const Ephemeris& ephemeris = *context.ephemeris;
    pick_cursor_place(cursor, static_cast<int16_t>(pc::gr_max_x() - 10), 150);
    if (mouse_state().present) mouse_motion();
    beep(1);

    char pattern[PATTERN_MAX + 1] = {};
    InfoPanel box;
    show_find_box(box, "Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", PATTERN_MAX,
                  pattern, sizeof pattern);
    close_find_box(box);
    for (char* p = pattern; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));

    FindChoice choice;
    // Esc at the entry gives up before anything is searched.
    const Catalogue none;
    if (pattern[0]) search_matches(catalogue_of(context, none), pattern, choice, ask_is_this_it);
    if (choice.code < 0) {
        tell("Nothing found", "Press any Key", nullptr);
        return 0;
    }
    if (!object_shown(choice, context)) return 0;

    const Observer observer{context.latitude, context.longitude};
    double ra = 0.0, dec = 0.0;
    equatorial_position(ephemeris, observer, choice, moment.day_number, ra, dec);
    const double magnitude = choice.code == STAR_CODE ? star_magnitude(choice.star.magnitude_code) : 0.0;
    double alt = 0.0, az = 0.0;
    if (kind == KIND_HORIZON || kind == KIND_ZENITH)
        equatorial_to_horizontal(
            ephemeris.observer_frame(observer, moment.day_number, moment.gmt_hours), ra, dec, alt,
            az);
    // A position that is no number aims nothing: not the view, not the window.
    if (!std::isfinite(ra) || !std::isfinite(dec) || !std::isfinite(alt) || !std::isfinite(az)) {
        tell("Nothing found", "Press any Key", nullptr);
        return 0;
    }

    bool changed = false;
    const Symbol place_only{-1, 0, magnitude};
    const SymbolStyle plain;
    ScreenPoint at;
    if (kind == KIND_HORIZON) {
        if (!above_horizon(alt)) return 0;
        if (!horizon_view_contains(az, horizon_azimuth, 86.0)) {
            if (tell("Object is outside the", "current view area", "Adjust? (Y or N)") == 'n')
                return 0;
            // Eight turns of 45 degrees cover the whole circle.
            for (int turn = 0; turn < 8 && !horizon_view_contains(az, horizon_azimuth, 46.0); ++turn) {
                horizon_azimuth += 45.0;
                if (horizon_azimuth >= 360.0) horizon_azimuth -= 360.0;
            }
            changed = true;
        }
        at = project_horizon(alt, az, horizon_azimuth, place_only, plain);
    } else if (kind == KIND_ZENITH) {
        if (!above_horizon(alt)) return 0;
        if (alt <= sky.zenith_angle) {
            if (tell("Object is lower than the", "current Zenith View Angle", "Adjust? (Y or N)") == 'n')
                return 0;
            sky.zenith_angle = alt - 5.0 < 0.0 ? 0.0 : alt - 5.0;
            changed = true;
        }
        at = project_zenith(alt, az, sky.zenith_angle, place_only, plain);
    } else if (kind == KIND_MAP) {
        if (!map_contains(ra, dec, sky.map_window)) {
            if (tell("Object is out of current", "Map boundary. Adjust ?", "(Y or N)") == 'n')
                return 0;
            recentre_map(ra, dec, sky.map_window);
            changed = true;
        }
        at = project_sky_map(ra, dec, sky.map_window, place_only, plain);
    } else {
        return 0;
    }
    pick_cursor_place(cursor, at.x, at.y);
    return changed ? 2 : 1;
}
