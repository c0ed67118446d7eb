#include "menus/setup_menus.h"

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/star_file.h"
#include "menus/field_editors.h"
#include "platform/console.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "timecal/calendar.h"
#include "timecal/civil_zone.h"
#include "timecal/clock_dst.h"

namespace {


// One field of a setup form, the one place its position, kind and width are
// written: the label stands at (x, y), the value follows it (so the editor
// works at x plus the label's length) and the suffix follows the value. A
// field with a range is checked against it when its form closes.
struct FormField {
    int x, y;
    const char* label;
    const char* format;                          // the value as drawn
    FieldKind kind;                              // integer, real, yes/no or sign
    int width;                                   // the editor's
    int16_t& (*whole)(MenuSetup&) = nullptr;     // integer and yes/no fields
    double& (*real)(MenuSetup&) = nullptr;       // real fields
    char& (*sign)(MenuSetup&) = nullptr;         // sign fields
    const char* suffix = "";
    bool magnitude_only = false;                 // the sign typed is dropped
    double low = 0.0, high = 0.0;                // the range a closing checks
    // A field its form draws and edits by its own code (a value that is not
    // a number, or drawn as more than the value), and one the walk passes
    // over while `passed_over` says so.
    void (*draw_own)(MenuSetup&) = nullptr;
    int (*edit_own)(MenuSetup&) = nullptr;
    bool (*passed_over)(MenuSetup&) = nullptr;

    int value_x() const { return x + static_cast<int>(std::strlen(label)); }
};

constexpr FormField whole_field(int x, int y, const char* label, const char* format, int width,
                      int16_t& (*value)(MenuSetup&), const char* suffix = "") {
    FormField f{x, y, label, format, FIELD_INTEGER, width};
    f.whole = value;
    f.suffix = suffix;
    return f;
}

constexpr FormField ranged(FormField f, double low, double high) {
    f.low = low;
    f.high = high;
    return f;
}

constexpr FormField magnitude_field(FormField f) {
    f.magnitude_only = true;
    return f;
}

constexpr FormField real_field(int x, int y, const char* label, const char* format, int width,
                     double& (*value)(MenuSetup&)) {
    FormField f{x, y, label, format, FIELD_REAL, width};
    f.real = value;
    return f;
}

constexpr FormField yes_no_field(int x, int y, const char* label, int16_t& (*value)(MenuSetup&)) {
    FormField f{x, y, label, "%s", FIELD_YES_NO, 3};
    f.whole = value;
    return f;
}

constexpr FormField sign_field(int x, int y, const char* label, char& (*value)(MenuSetup&)) {
    FormField f{x, y, label, "%c", FIELD_SIGN, 1};
    f.sign = value;
    return f;
}

const char* yes_no(int16_t value) { return value ? "Yes" : "No "; }

void at(int x, int y) { pc::gotoxy(x, y); }

constexpr FormField own_field(FormField f, void (*draw)(MenuSetup&), int (*edit)(MenuSetup&)) {
    f.draw_own = draw;
    f.edit_own = edit;
    return f;
}

// The label, the value in its format and the suffix.
void draw_field(const FormField& f, MenuSetup& s) {
    if (f.draw_own) {
        f.draw_own(s);
        return;
    }
    at(f.x, f.y);
    pc::cprintf("%s", f.label);
    switch (f.kind) {
        case FIELD_REAL: pc::cprintf(f.format, f.real(s)); break;
        case FIELD_YES_NO: pc::cprintf(f.format, yes_no(f.whole(s))); break;
        case FIELD_SIGN: pc::cprintf(f.format, f.sign(s)); break;
        default: pc::cprintf(f.format, f.whole(s)); break;
    }
    pc::cprintf("%s", f.suffix);
}

// Edits the field at its value's cell; the key that ended the editor (Tab
// for a field passed over).
int edit_field(const FormField& f, MenuSetup& s) {
    if (f.passed_over && f.passed_over(s)) return KEY_TAB;
    at(f.value_x(), f.y);
    if (f.edit_own) return f.edit_own(s);
    switch (f.kind) {
        case FIELD_REAL: return edit_real(f.real(s), f.width);
        case FIELD_YES_NO: return edit_yes_no(f.whole(s));
        case FIELD_SIGN: return edit_sign(f.sign(s));
        default: break;
    }
    int16_t& value = f.whole(s);
    const int ended = edit_integer(value, f.width);
    if (f.magnitude_only) value = static_cast<int16_t>(std::abs(value));
    return ended;
}

struct Field {
    int x, y;
    std::function<int()> edit;
};

// Runs the fields in turn, from the last to the first again, until an editor
// returns Esc. `advance` says whether the walk may leave the current field.
void walk(const std::vector<Field>& fields, const std::function<bool()>& advance = [] { return true; }) {
    cursor_show(true);
    std::size_t i = 0;
    for (;;) {
        pc::gotoxy(fields[i].x, fields[i].y);
        if (fields[i].edit() == KEY_ESC) break;
        if (advance()) i = (i + 1) % fields.size();
    }
    cursor_show(false);
}

// A form's fields drawn, then walked in the order of the table.
template <std::size_t N>
void run_fields(const FormField (&fields)[N], MenuSetup& s,
                const std::function<bool()>& advance = [] { return true; }) {
    std::vector<Field> walked;
    for (const FormField& f : fields) {
        draw_field(f, s);
        walked.push_back({f.value_x(), f.y, [&f, &s] { return edit_field(f, s); }});
    }
    walk(walked, advance);
}

// The Location form's own drawing and editing, below.
void draw_zone_name(MenuSetup& s);
int edit_zone_name(MenuSetup& s);
bool zone_is_named(MenuSetup& s);
void show_zone_rows(MenuSetup& s);
void draw_rule(MenuSetup& s);
int edit_rule(MenuSetup& s);

// The fields of the forms, each form's in the order they stand on the
// screen (by columns where a form has two), which is the order Tab and
// Return walk them; the Location form's added fields come last (see there).
constexpr FormField UPDATE_MODE = whole_field(4, 2, "Update Mode :", "%d", 1,
                                          [](MenuSetup& s) -> int16_t& { return s.update_mode; },
                                          "   (Value must be non-Zero to access lower fields)");
constexpr FormField UPDATE_RATE =
    ranged(whole_field(4, 12, "Update Rate :", "%+02d", 3,
                       [](MenuSetup& s) -> int16_t& { return s.update_rate; }, "      ( -60 to 60 )"),
           -60, 60);
constexpr FormField TIME_FIELDS[] = {
    UPDATE_MODE,
    UPDATE_RATE,
    whole_field(4, 14, "Hours   :", "%02d", 2, [](MenuSetup& s) -> int16_t& { return s.local_hour; }),
    whole_field(4, 15, "Minutes :", "%02d", 2, [](MenuSetup& s) -> int16_t& { return s.local_minute; }),
    whole_field(4, 16, "Seconds :", "%02d", 2,
                [](MenuSetup& s) -> int16_t& { return s.universal_time.second; }),
    whole_field(15, 14, "                 Month :", "%02d", 2,
                [](MenuSetup& s) -> int16_t& { return s.local_month; }),
    whole_field(15, 15, "                 Day   :", "%02d", 2,
                [](MenuSetup& s) -> int16_t& { return s.local_day; }),
    whole_field(15, 16, "                 Year  :", "%02d", 4,
                [](MenuSetup& s) -> int16_t& { return s.local_year; }),
};

constexpr FormField STARS_FIELDS[] = {
    yes_no_field(4, 2, "Display Stars  :", [](MenuSetup& s) -> int16_t& { return s.stars_on; }),
    yes_no_field(4, 4, "Enlarged Stars :", [](MenuSetup& s) -> int16_t& { return s.enlarged_stars; }),
    real_field(4, 10, "First Magnitude Cutoff  :", "%+6.2lf", 6,
               [](MenuSetup& s) -> double& { return s.magnitude_cutoff[0]; }),
    real_field(4, 12, "Second Magnitude Cutoff :", "%+6.2lf", 6,
               [](MenuSetup& s) -> double& { return s.magnitude_cutoff[1]; }),
    real_field(4, 14, "Third Magnitude Cutoff  :", "%+6.2lf", 6,
               [](MenuSetup& s) -> double& { return s.magnitude_cutoff[2]; }),
};

template <int Body>
int16_t& body_flag(MenuSetup& s) { return s.body_on[Body]; }

constexpr FormField PLANET_FIELDS[] = {
    yes_no_field(13, 3, "Sun     :", body_flag<0>),
    yes_no_field(13, 4, "Moon    :", body_flag<10>),
    yes_no_field(13, 5, "Comets  :", [](MenuSetup& s) -> int16_t& { return s.comets_on; }),
    yes_no_field(13, 7, "Mercury :", body_flag<1>),
    yes_no_field(13, 8, "Venus   :", body_flag<2>),
    yes_no_field(13, 9, "Earth   :", body_flag<3>),
    yes_no_field(13, 10, "Mars    :", body_flag<4>),
    yes_no_field(13, 11, "Jupiter :", body_flag<5>),
    yes_no_field(13, 12, "Saturn  :", body_flag<6>),
    yes_no_field(13, 13, "Uranus  :", body_flag<7>),
    yes_no_field(13, 14, "Neptune :", body_flag<8>),
    yes_no_field(13, 15, "Pluto   :", body_flag<9>),
};

constexpr FormField LONGITUDE = ranged(real_field(9, 2, "Observers Longitude :", "%+6.1lf", 6,
                                              [](MenuSetup& s) -> double& { return s.longitude; }),
                                   -180.0, 180.0);
constexpr FormField LATITUDE = ranged(real_field(9, 5, "Observers Latitude  :", "%+6.1lf", 6,
                                             [](MenuSetup& s) -> double& { return s.latitude; }),
                                  -89.9, 89.9);
// The whole-hour zone, drawn with the row below it by show_zone_rows and
// passed over while a zone is named (the rows then show its offset).
constexpr FormField whole_hour_zone() {
    FormField f = ranged(whole_field(9, 8, "Observers Time Zone :", "%+2d", 3,
                                     [](MenuSetup& s) -> int16_t& { return s.time_zone; }),
                         -12, 11);
    f.draw_own = show_zone_rows;
    f.passed_over = zone_is_named;
    return f;
}
constexpr FormField TIME_ZONE = whole_hour_zone();
// The rule is shown as its number and edited by edit_rule: a number outside
// the range is refused.
constexpr FormField DST_RULE_FIELD =
    own_field(ranged(FormField{9, 10, "Daylight Saving Rule:", "%d", FIELD_INTEGER, 1}, DST_US, DST_DISABLED),
              draw_rule, edit_rule);
// A zone of the time zone database by name (its value is text): "none" when
// the whole-hour zone holds.
constexpr FormField ZONE_NAME_FIELD =
    own_field(FormField{9, 7, "Zone Name:", "%s", FIELD_COMMENT, 30}, draw_zone_name, edit_zone_name);
// The Location form's own three fields keep the order they always had, so
// that the keys a user (or a script) types for longitude, latitude and time
// zone still land where they did; the rule and the zone name, added since,
// follow them, though the name stands above the whole-hour zone it replaces.
constexpr FormField LOCATION_FIELDS[] = {LONGITUDE, LATITUDE, TIME_ZONE, DST_RULE_FIELD, ZONE_NAME_FIELD};

constexpr FormField ZENITH_ANGLE = ranged(real_field(4, 5, "Zenith View Angle :", "%04.1lf", 4,
                                                 [](MenuSetup& s) -> double& { return s.zenith_angle; }),
                                      0.0, 89.9);

constexpr FormField MAP_FIELDS[] = {
    whole_field(4, 2, "Center Right Asc   :", "%02d", 2,
                [](MenuSetup& s) -> int16_t& { return s.map_ra_hours; }),
    whole_field(26, 2, "h ", "%02d", 2, [](MenuSetup& s) -> int16_t& { return s.map_ra_minutes; },
                "m"),
    // The hemisphere lives only in the sign field.
    sign_field(4, 4, "Center Declination :", [](MenuSetup& s) -> char& { return s.map_dec_sign; }),
    magnitude_field(whole_field(25, 4, "", "%02d", 2,
                                [](MenuSetup& s) -> int16_t& { return s.map_dec_degrees; })),
    magnitude_field(whole_field(27, 4, "d ", "%02d", 2,
                                [](MenuSetup& s) -> int16_t& { return s.map_dec_minutes; }, "m")),
    whole_field(4, 7, "Window Width       :", "%02d", 2,
                [](MenuSetup& s) -> int16_t& { return s.map_width_hours; }),
    whole_field(26, 7, "h ", "%02d", 2, [](MenuSetup& s) -> int16_t& { return s.map_width_minutes; },
                "m"),
};

constexpr FormField SIZE_FIELDS[] = {
    whole_field(14, 3, "Object A :", "%2d", 2, [](MenuSetup& s) -> int16_t& { return s.size_object_a; }),
    whole_field(26, 3, "     Object B :", "%2d", 2,
                [](MenuSetup& s) -> int16_t& { return s.size_object_b; }),
};

}  // namespace

void close_time_form(MenuSetup& s) {
    const auto high = static_cast<int16_t>(UPDATE_RATE.high), low = static_cast<int16_t>(UPDATE_RATE.low);
    if (s.update_rate > high) s.update_rate = high;
    if (s.update_rate < low) s.update_rate = low;
    CivilTime& t = s.universal_time;
    const bool local_in_range = s.local_month >= 1 && s.local_month <= 12 && s.local_day >= 1 &&
                                s.local_day <= month_length(s.local_month, s.local_year) &&
                                s.local_hour >= 0 && s.local_hour <= 23 &&
                                s.local_minute >= 0 && s.local_minute <= 59;
    if (local_in_range) {
        local_to_gmt({s.local_month, s.local_day, s.local_year, s.local_hour, s.local_minute}, t,
                     zone_of(s));
    } else {
        // The zone shift would carry a bad value into a valid-looking moment
        // (day 45 into the 1st of the next month, hour 30 into the next day);
        // kept as typed, it is reported by the check before the next display.
        t.month = s.local_month;
        t.day = s.local_day;
        t.year = s.local_year;
        t.hour = s.local_hour;
        t.minute = s.local_minute;
    }
}

void close_stars_form(MenuSetup& s, double dimmest_loaded) {
    double* m = s.magnitude_cutoff;
    if (dimmest_loaded < m[2]) m[2] = dimmest_loaded + 0.01;
    if (m[1] > m[2]) m[1] = m[2] - 2.0;
    if (m[0] > m[1]) m[0] = m[1] - 2.0;
    for (int i = 0; i < 3; ++i)
        if (m[i] > 99.9) m[i] = 99.9;
    for (int i = 0; i < 3; ++i)
        if (m[i] < -9.0) m[i] = -9.0;
}

// Values outside their fields' ranges are marked far outside, for the check
// before the next display to report.
void close_location_form(MenuSetup& s) {
    if (s.longitude > LONGITUDE.high) s.longitude = 999.0;
    if (s.longitude < LONGITUDE.low) s.longitude = -999.0;
    if (s.latitude < LATITUDE.low) s.latitude = -99.9;
    if (s.latitude > LATITUDE.high) s.latitude = 99.9;
    if (s.time_zone > TIME_ZONE.high) s.time_zone = 99;
    if (s.time_zone < TIME_ZONE.low) s.time_zone = -99;
}

void close_view_angle_form(MenuSetup& s) {
    if (s.zenith_angle > ZENITH_ANGLE.high) s.zenith_angle = 89.0;
    if (s.zenith_angle < ZENITH_ANGLE.low) s.zenith_angle = ZENITH_ANGLE.low;
}

void time_form(MenuSetup& s, int left, int right) {
    at(4, 4);
    pc::cprintf("0 - System Clock Mode (Use System Clock)");
    at(4, 5);
    pc::cprintf("1 -Increment by Secs  2 -Increment by Mins  3 -Increment by Hrs");
    at(4, 6);
    pc::cprintf("4 -Increment by Days  5 -Increment by Mons  6 -Increment by Yrs");
    at(4, 7);
    pc::cprintf("7 -Increment by Sidereal Day          8 -Increment by Lunar Day");
    center_text(0, right - left, "Following Values used ONLY for Non 'System Clock' Mode", 10);

    run_fields(TIME_FIELDS, s, [&] { return s.update_mode != 0; });

    close_time_form(s);
}

void stars_form(MenuSetup& s, double dimmest_loaded) {
    at(11, 6);
    pc::cprintf("The following values defines star Brightness/Size");
    at(4, 8);
    pc::cprintf("Maximum Magnitude       :-INFINITY");
    at(36, 9);
    pc::cprintf("<--- This Range is Bright/Large");
    at(36, 11);
    pc::cprintf("<--- This Range is Medium/Medium");
    at(36, 13);
    pc::cprintf("<--- This Range is Dim/Small");
    at(36, 15);
    pc::cprintf("<--- This Range is Black/Off");
    at(4, 16);
    pc::cprintf("Minimum Magnitude       :+INFINITY");

    run_fields(STARS_FIELDS, s);

    close_stars_form(s, dimmest_loaded);
}

void planets_form(MenuSetup& s, int left, int right) {
    center_text(0, right - left, "Mark the Bodies to be Displayed", 2);
    run_fields(PLANET_FIELDS, s);
}

namespace {

// The rule of the Location form: a number 0..3; any other leaves the rule
// as it was, shown again in the field.
int edit_rule(MenuSetup& s) {
    const FormField& f = DST_RULE_FIELD;
    int16_t typed = s.dst_rule;
    const int key = edit_integer(typed, f.width);
    if (typed >= f.low && typed <= f.high) {
        s.dst_rule = static_cast<DstRule>(typed);
    } else {
        beep(1);
        at(f.value_x(), f.y);
        pc::cprintf(f.format, s.dst_rule);
    }
    return key;
}

void draw_rule(MenuSetup& s) {
    at(DST_RULE_FIELD.x, DST_RULE_FIELD.y);
    pc::cprintf("%s", DST_RULE_FIELD.label);
    pc::cprintf(DST_RULE_FIELD.format, s.dst_rule);
}

bool zone_is_named(MenuSetup& s) {
    CivilZone zone;
    return s.zone_name[0] && load_named_zone(s.zone_name, zone);
}

// Rows 8 and 9 of the Location form: the whole-hour zone and its range, or
// the zone by name, its offset east of Greenwich at the moment set and that
// moment's local date.
void show_zone_rows(MenuSetup& s) {
    bool named = false;
    const CivilZone zone = civil_zone_of(s.time_zone, s.dst_rule, s.zone_name, &named);
    for (int y : {8, 9}) {
        at(1, y);
        pc::clreol();
    }
    at(TIME_ZONE.x, TIME_ZONE.y);
    if (named) {
        const CivilOffset offset = civil_offset_at(zone, s.universal_time);
        const CivilTime local = local_of_gmt(zone, s.universal_time);
        pc::cprintf("%sUTC%s%s", TIME_ZONE.label, offset_text(offset.seconds_east).c_str(),
                    offset.dst ? " DST" : "");
        at(10, 9);
        pc::cprintf("on %d/%02d/%04d, by the zone's own law", local.month, local.day,
                    full_year(local.year));
    } else {
        FormField whole = TIME_ZONE;
        whole.draw_own = nullptr;
        draw_field(whole, s);
        at(10, 9);
        pc::cprintf("Range  ( 11 to -12 )");
    }
}

void draw_zone_name(MenuSetup& s) {
    at(ZONE_NAME_FIELD.x, ZONE_NAME_FIELD.y);
    pc::cprintf("%s%.30s", ZONE_NAME_FIELD.label, s.zone_name[0] ? s.zone_name : "none");
}

// The zone by name: nothing typed keeps it, "none" is the whole-hour zone, a
// name the time zone database does not know is refused on the top row.
int edit_zone_name(MenuSetup& s) {
    char typed[sizeof s.zone_name] = "";
    const int key = edit_comment(typed, ZONE_NAME_FIELD.width);
    std::string name = typed;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    at(1, 1);
    pc::clreol();
    CivilZone zone;
    if (name == "none" || name == "None" || name == "NONE") {
        s.zone_name[0] = '\0';
    } else if (!name.empty() && load_named_zone(name, zone)) {
        std::snprintf(s.zone_name, sizeof s.zone_name, "%s", name.c_str());
    } else if (!name.empty()) {
        beep(1);
        at(3, 1);
        pc::cprintf("Unknown time zone '%.30s'", name.c_str());
    }
    at(ZONE_NAME_FIELD.value_x(), ZONE_NAME_FIELD.y);
    pc::cprintf("%-*s", ZONE_NAME_FIELD.width, s.zone_name[0] ? s.zone_name : "none");
    show_zone_rows(s);
    return key;
}

}  // namespace

void location_form(MenuSetup& s) {
    at(10, 3);
    pc::cprintf("+West -East  ( +180 to -180 )");
    at(10, 6);
    pc::cprintf("+North -South  ( +89.9 to -89.9 )");
    at(10, 11);
    pc::cprintf("0 U.S. 1 Europe 2 Australia 3 None");
    at(3, 12);
    pc::cprintf("TZ Examples, Dublin Ireland   =   0");
    const char* const examples[5] = {"Mpls,Minnesota   =   6", "Los Angeles      =   8",
                                     "Hawaii           =  10", "New Zealand      = -12",
                                     "Melbourne Austrl = -10"};
    for (int i = 0; i < 5; ++i) {
        at(16, 13 + i);
        pc::cprintf("%s", examples[i]);
    }

    run_fields(LOCATION_FIELDS, s);

    close_location_form(s);
}

void view_angle_form(MenuSetup& s) {
    at(4, 2);
    pc::cprintf("Only bodies whose altitude is above this");
    at(4, 3);
    pc::cprintf("value will be seen on the Zenith Display");
    const FormField fields[] = {ZENITH_ANGLE};
    run_fields(fields, s);

    close_view_angle_form(s);
}

void map_bounds_form(MenuSetup& s) { run_fields(MAP_FIELDS, s); }

void orbit_type_form(MenuSetup& s, int left, int right) {
    center_text(0, right - left, "SELECT SOLAR ORBIT TYPE", 1);
    at(14, 3);
    pc::cprintf("Orbit Type:%1d", s.orbit_view);
    at(4, 5);
    pc::cprintf("1- Zenith (Looking Down on Solar System)");
    at(4, 7);
    pc::cprintf("2- Ecliptic (Looking at Solar System Edge On)");

    cursor_show(true);
    for (;;) {
        at(25, 3);
        const int ended = edit_integer(s.orbit_view, 1);
        if (s.orbit_view != 1 && s.orbit_view != 2) {
            s.orbit_view = 1;
            at(25, 3);
            pc::cprintf("%1d", s.orbit_view);
            beep(1);
            continue;
        }
        if (ended == KEY_ESC) break;
    }
    cursor_show(false);
}

void object_sizes_form(MenuSetup& s, int left, int right) {
    const int width = right - left;
    center_text(0, width, "SELECT TWO OBJECTS TO COMPARE", 1);
    const char* const lines[] = {"0-Sun      1-Mercury    2-Venus      3-Earth",
                                 "4-Mars     5-Jupiter    6-Saturn     7-Uranus",
                                 "8-Neptune  9-Pluto     10-Moon"};
    for (int i = 0; i < 3; ++i) {
        at(4, 5 + i);
        pc::cprintf("%s", lines[i]);
    }
    center_text(0, width, "Distant Stars", 9);
    at(4, 10);
    pc::cprintf("11-Auriga Beta                   12-Betelgeuse");
    center_text(0, width, "Moons of other Planets", 12);
    const char* const moons[] = {"13-Io      14-Europa   15-Ganymede  16-Callisto",
                                 "17-Titan   18-Rhea     19-Phoebe    20-Iapetus",
                                 "21-Miranda 22-Oberon   23-Ariel     24-1986 U8",
                                 "25-Tritan  26-Nereid   27-1989 N1   28-Charon"};
    for (int i = 0; i < 4; ++i) {
        at(4, 13 + i);
        pc::cprintf("%s", moons[i]);
    }

    run_fields(SIZE_FIELDS, s);
}
