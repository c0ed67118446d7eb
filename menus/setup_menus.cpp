#include "menus/setup_menus.h"

#include <cstdlib>
#include <functional>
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

const char* yes_no(int16_t value) { return value ? "Yes" : "No "; }

void at(int x, int y) { pc::gotoxy(x, y); }

}  // namespace

void close_time_form(MenuSetup& s) {
    if (s.update_rate > 60) s.update_rate = 60;
    if (s.update_rate < -60) s.update_rate = -60;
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

void close_location_form(MenuSetup& s) {
    if (s.longitude > 180.0) s.longitude = 999.0;
    if (s.longitude < -180.0) s.longitude = -999.0;
    if (s.latitude < -89.9) s.latitude = -99.9;
    if (s.latitude > 89.9) s.latitude = 99.9;
    if (s.time_zone > 11) s.time_zone = 99;
    if (s.time_zone < -12) s.time_zone = -99;
}

void close_view_angle_form(MenuSetup& s) {
    if (s.zenith_angle > 89.9) s.zenith_angle = 89.0;
    if (s.zenith_angle < 0.0) s.zenith_angle = 0.0;
}

void time_form(MenuSetup& s, int left, int right) {
    at(4, 2);
    pc::cprintf("Update Mode :%d   (Value must be non-Zero to access lower fields)", s.update_mode);
    at(4, 4);
    pc::cprintf("0 - System Clock Mode (Use System Clock)");
    at(4, 5);
    pc::cprintf("1 -Increment by Secs  2 -Increment by Mins  3 -Increment by Hrs");
    at(4, 6);
    pc::cprintf("4 -Increment by Days  5 -Increment by Mons  6 -Increment by Yrs");
    at(4, 7);
    pc::cprintf("7 -Increment by Sidereal Day          8 -Increment by Lunar Day");
    center_text(0, right - left, "Following Values used ONLY for Non 'System Clock' Mode", 10);
    at(4, 12);
    pc::cprintf("Update Rate :%+02d      ( -60 to 60 )", s.update_rate);
    at(4, 14);
    pc::cprintf("Hours   :%02d                 Month :%02d", s.local_hour, s.local_month);
    at(4, 15);
    pc::cprintf("Minutes :%02d                 Day   :%02d", s.local_minute, s.local_day);
    at(4, 16);
    pc::cprintf("Seconds :%02d                 Year  :%02d", s.universal_time.second, s.local_year);

    walk({{17, 2, [&] { return edit_integer(s.update_mode, 1); }},
          {17, 12, [&] { return edit_integer(s.update_rate, 3); }},
          {13, 14, [&] { return edit_integer(s.local_hour, 2); }},
          {13, 15, [&] { return edit_integer(s.local_minute, 2); }},
          {13, 16, [&] { return edit_integer(s.universal_time.second, 2); }},
          {39, 14, [&] { return edit_integer(s.local_month, 2); }},
          {39, 15, [&] { return edit_integer(s.local_day, 2); }},
          {39, 16, [&] { return edit_integer(s.local_year, 4); }}},
         [&] { return s.update_mode != 0; });

    close_time_form(s);
}

void stars_form(MenuSetup& s, double dimmest_loaded) {
    at(4, 2);
    pc::cprintf("Display Stars  :%s", yes_no(s.stars_on));
    at(4, 4);
    pc::cprintf("Enlarged Stars :%s", yes_no(s.enlarged_stars));
    at(11, 6);
    pc::cprintf("The following values defines star Brightness/Size");
    at(4, 8);
    pc::cprintf("Maximum Magnitude       :-INFINITY");
    at(36, 9);
    pc::cprintf("<--- This Range is Bright/Large");
    at(4, 10);
    pc::cprintf("First Magnitude Cutoff  :%+6.2lf", s.magnitude_cutoff[0]);
    at(36, 11);
    pc::cprintf("<--- This Range is Medium/Medium");
    at(4, 12);
    pc::cprintf("Second Magnitude Cutoff :%+6.2lf", s.magnitude_cutoff[1]);
    at(36, 13);
    pc::cprintf("<--- This Range is Dim/Small");
    at(4, 14);
    pc::cprintf("Third Magnitude Cutoff  :%+6.2lf", s.magnitude_cutoff[2]);
    at(36, 15);
    pc::cprintf("<--- This Range is Black/Off");
    at(4, 16);
    pc::cprintf("Minimum Magnitude       :+INFINITY");

    walk({{20, 2, [&] { return edit_yes_no(s.stars_on); }},
          {20, 4, [&] { return edit_yes_no(s.enlarged_stars); }},
          {29, 10, [&] { return edit_real(s.magnitude_cutoff[0], 6); }},
          {29, 12, [&] { return edit_real(s.magnitude_cutoff[1], 6); }},
          {29, 14, [&] { return edit_real(s.magnitude_cutoff[2], 6); }}});

    close_stars_form(s, dimmest_loaded);
}

void planets_form(MenuSetup& s, int left, int right) {
    struct Row { int y; const char* label; int16_t* field; };
    const Row rows[12] = {{3, "Sun     :%s", &s.body_on[0]},  {4, "Moon    :%s", &s.body_on[10]},
                          {5, "Comets  :%s", &s.comets_on},   {7, "Mercury :%s", &s.body_on[1]},
                          {8, "Venus   :%s", &s.body_on[2]},  {9, "Earth   :%s", &s.body_on[3]},
                          {10, "Mars    :%s", &s.body_on[4]}, {11, "Jupiter :%s", &s.body_on[5]},
                          {12, "Saturn  :%s", &s.body_on[6]}, {13, "Uranus  :%s", &s.body_on[7]},
                          {14, "Neptune :%s", &s.body_on[8]}, {15, "Pluto   :%s", &s.body_on[9]}};
    center_text(0, right - left, "Mark the Bodies to be Displayed", 2);
    std::vector<Field> fields;
    for (const Row& r : rows) {
        at(13, r.y);
        pc::cprintf(r.label, yes_no(*r.field));
        int16_t* field = r.field;
        fields.push_back({22, r.y, [field] { return edit_yes_no(*field); }});
    }
    walk(fields);
}

// The rule of the Location form: a number 0..3; any other leaves the rule
// as it was, shown again in the field.
int edit_rule(MenuSetup& s) {
    int16_t typed = s.dst_rule;
    const int key = edit_integer(typed, 1);
    if (typed >= DST_US && typed <= DST_DISABLED) {
        s.dst_rule = static_cast<DstRule>(typed);
    } else {
        beep(1);
        pc::gotoxy(30, 10);
        pc::cprintf("%d", s.dst_rule);
    }
    return key;
}

void location_form(MenuSetup& s) {
    at(9, 2);
    pc::cprintf("Observers Longitude :%+6.1lf", s.longitude);
    at(10, 3);
    pc::cprintf("+West -East  ( +180 to -180 )");
    at(9, 5);
    pc::cprintf("Observers Latitude  :%+6.1lf", s.latitude);
    at(10, 6);
    pc::cprintf("+North -South  ( +89.9 to -89.9 )");
    bool named = false;
    const CivilZone zone = civil_zone_of(s.time_zone, s.dst_rule, s.zone_name, &named);
    at(9, 8);
    if (named) {
        // A zone by name: its offset east of Greenwich at the moment set, and
        // that moment's local date.
        const CivilOffset offset = civil_offset_at(zone, s.universal_time);
        const CivilTime local = local_of_gmt(zone, s.universal_time);
        pc::cprintf("Observers Time Zone :UTC%s%s", offset_text(offset.seconds_east).c_str(),
                    offset.dst ? " DST" : "");
        at(10, 9);
        pc::cprintf("%.26s on %d/%02d/%04d", s.zone_name, local.month, local.day, full_year(local.year));
    } else {
        pc::cprintf("Observers Time Zone :%+2d", s.time_zone);
        at(10, 9);
        pc::cprintf("Range  ( 11 to -12 )");
    }
    at(9, 10);
    pc::cprintf("Daylight Saving Rule:%d", s.dst_rule);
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

    std::vector<Field> fields = {{30, 2, [&] { return edit_real(s.longitude, 6); }},
                                 {30, 5, [&] { return edit_real(s.latitude, 6); }}};
    // The whole-hour field only when no zone is named.
    if (!named) fields.push_back({30, 8, [&] { return edit_integer(s.time_zone, 3); }});
    fields.push_back({30, 10, [&] { return edit_rule(s); }});
    walk(fields);

    close_location_form(s);
}

void view_angle_form(MenuSetup& s) {
    at(4, 2);
    pc::cprintf("Only bodies whose altitude is above this");
    at(4, 3);
    pc::cprintf("value will be seen on the Zenith Display");
    at(4, 5);
    pc::cprintf("Zenith View Angle :%04.1lf", s.zenith_angle);

    walk({{23, 5, [&] { return edit_real(s.zenith_angle, 4); }}});

    close_view_angle_form(s);
}

void map_bounds_form(MenuSetup& s) {
    at(4, 2);
    pc::cprintf("Center Right Asc   :%02dh %02dm", s.map_ra_hours, s.map_ra_minutes);
    at(4, 4);
    pc::cprintf("Center Declination :%c%02dd %02dm", s.map_dec_sign, s.map_dec_degrees,
                s.map_dec_minutes);
    at(4, 7);
    pc::cprintf("Window Width       :%02dh %02dm", s.map_width_hours, s.map_width_minutes);

    // The hemisphere lives only in the sign field.
    auto magnitude = [](int16_t& field) {
        const int ended = edit_integer(field, 2);
        field = static_cast<int16_t>(std::abs(field));
        return ended;
    };
    walk({{24, 2, [&] { return edit_integer(s.map_ra_hours, 2); }},
          {28, 2, [&] { return edit_integer(s.map_ra_minutes, 2); }},
          {24, 4, [&] { return edit_sign(s.map_dec_sign); }},
          {25, 4, [&] { return magnitude(s.map_dec_degrees); }},
          {29, 4, [&] { return magnitude(s.map_dec_minutes); }},
          {24, 7, [&] { return edit_integer(s.map_width_hours, 2); }},
          {28, 7, [&] { return edit_integer(s.map_width_minutes, 2); }}});
}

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
    at(14, 3);
    pc::cprintf("Object A :%2d     Object B :%2d", s.size_object_a, s.size_object_b);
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

    walk({{24, 3, [&] { return edit_integer(s.size_object_a, 2); }},
          {41, 3, [&] { return edit_integer(s.size_object_b, 2); }}});
}
