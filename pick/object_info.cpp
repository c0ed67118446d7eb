#include "pick/object_info.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "catalogue/constellations.h"
#include "ephemeris/angles.h"
#include "ephemeris/sun_planets.h"

const char* const PICK_NAMES[11] = {"Sun",    "Mercury", "Venus",  "Earth",   "Mars", "Jupiter",
                                    "Saturn", "Uranus",  "Neptune", "Pluto", "Moon"};

namespace {
struct TypeName { const char* code; const char* name; };
const TypeName OBJECT_TYPE_NAMES[] = {
    {"SS", "Star"},              {"GP", "Sphereical Galaxy"},  {"SD", "Double Star"},
    {"ND", "Diffused Nebula"},   {"CG", "Globular Cluster"},   {"SV", "Variable Star"},
    {"CO", "Open Cluster"},      {"GS", "Spiral Galaxy"},      {"NP", "Planetary Nebula"},
    {"SB", "Binary Star"},       {"GC", "Galactic Cluster"},   {"GE", "Eliptical Cluster"},
    {"GI", "Irregular Cluster"}, {"GY", "Yound Galaxy"},       {"BS", "Barred Spiral"},
    {"EX", "Exploding Galaxy"},  {"QS", "Quasar"},             {"N", "Nova"},
    {"SN", "Super Nova Remnant"},
};

constexpr int16_t VIEW_ORBIT = 3;

class Rows {
public:
    Rows(InfoRow (&rows)[INFO_ROWS_MAX], int16_t h, int16_t w)
        : rows_(rows), x_(static_cast<int16_t>(2 * w)), y_(static_cast<int16_t>(2 * h)), h_(h) {}

    void add(const char* text, int16_t x_offset = 0) {
        if (count_ >= INFO_ROWS_MAX) return;
        InfoRow& r = rows_[count_++];
        r.x = static_cast<int16_t>(x_ + x_offset);
        r.y = y_;
        const size_t n = std::min(std::strlen(text), sizeof r.text - 1);   // a long row is cut
        std::memcpy(r.text, text, n);
        r.text[n] = '\0';
    }
    void next() { y_ = static_cast<int16_t>(y_ + h_ + h_ / 4); }
    void skip() { y_ = static_cast<int16_t>(y_ + 2 * h_ + h_ / 4); }
    int count() const { return count_; }

private:
    InfoRow (&rows_)[INFO_ROWS_MAX];
    int16_t x_, y_, h_;
    int count_ = 0;
};

// Lit fraction in percent. For the Sun and the Moon the phase value runs
// 0..360 with 180 fully lit; a planet's phase angle is 0 when fully lit.
double lit_percent(int16_t body_id, double phase) {
    if (body_id == BODY_SUN || body_id == BODY_MOON)
        return 100.0 - std::fabs(phase - 180.0) * 100.0 / 180.0;
    return (1.0 + std::cos(phase * RAD_PER_DEG)) / 2.0 * 100.0;
}

const char* body_kind_text(int16_t body_id) {
    if (body_id == BODY_SUN) return "Object: Star";
    if (body_id >= BODY_MERCURY && body_id <= BODY_MARS) return "Object: Terrestrial Planet";
    if (body_id >= BODY_JUPITER && body_id <= BODY_PLUTO) return "Object: Jovian Planet";
    if (body_id == BODY_MOON) return "Object: Satellite";
    if (body_id == 16) return "Object: Periodic Comet";
    return "Object: Parabolic Comet";
}
}  // namespace

const char* object_type_name(const char* code) {
    for (const TypeName& t : OBJECT_TYPE_NAMES)
        if (std::strcmp(t.code, code) == 0) return t.name;
    return code;
}

int build_info_rows(const PickedObject& object, int16_t view, const StarFileRecord* record,
                    int16_t char_height, int16_t char_width, InfoRow (&rows)[INFO_ROWS_MAX]) {
    Rows out(rows, char_height, char_width);
    char text[96], a[ANGLE_TEXT_SIZE], b[ANGLE_TEXT_SIZE];
    const bool something = object.kind != PICKED_NOTHING;
    const bool earth = object.kind == PICKED_BODY && object.body_id == BODY_EARTH;

    if (view == 0 || view == 1) {
        std::snprintf(text, sizeof text, "Alt:%6.2lf\370 Az:%6.2lf\370", object.alt, object.az);
        out.add(text);
        out.next();
    }
    if (object.ra != NO_POSITION) {
        if (earth)
            std::snprintf(text, sizeof text, "Ra: --   Dec: --");
        else
            std::snprintf(text, sizeof text, "Ra:%s   Dec:%s", format_ra_hm(a, object.ra),
                          format_dec_dm(b, object.dec));
        out.add(text);
        out.next();
    }
    if (view == VIEW_ORBIT) {
        out.next();
        if (something)
            std::snprintf(text, sizeof text, "Dist to Sun: %1.2lf (AU)", object.sun_distance);
        else
            std::snprintf(text, sizeof text, "Angle: %1.2lf\370", object.orbit_longitude);
        out.add(text);
        out.next();
        if (something)
            std::snprintf(text, sizeof text, "Dist to Earth: %1.2lf (AU)", object.earth_distance);
        else
            std::snprintf(text, sizeof text, "Radius: %1.2lf (AU)", object.orbit_radius);
        out.add(text);
    }
    if (object.kind == PICKED_STAR && record) {
        std::snprintf(text, sizeof text, "Magnitude: %5.2f", star_magnitude(record->magnitude_code));
        out.add(text);
        out.skip();
        std::snprintf(text, sizeof text, "Const: %s", record->constellation);
        out.add(text);
        out.next();
        const char* meaning = constellation_meaning(record->constellation);
        if (meaning) {
            std::snprintf(text, sizeof text, "       The %s", meaning);
            out.add(text);
        }
        out.next();
        std::snprintf(text, sizeof text, "Name: %s", record->name);
        out.add(text);
        out.skip();
        std::snprintf(text, sizeof text, "Spectral type: %s", record->spectral_type);
        out.add(text);
        out.next();
        out.add("Object: ");
        out.add(object_type_name(record->object_type), static_cast<int16_t>(8 * char_width));
    }
    if (object.kind == PICKED_BODY || object.kind == PICKED_COMET) {
        out.skip();
        if (object.kind == PICKED_COMET && object.body_id == 16)
            std::snprintf(text, sizeof text, "Period (yrs): %1.2lf", object.comet->period_years);
        else if (object.kind == PICKED_COMET)
            std::snprintf(text, sizeof text, "Perihelion Date: %1.2lf", object.comet->perihelion_date);
        else if (earth)
            std::snprintf(text, sizeof text, "Phase: --");
        else
            std::snprintf(text, sizeof text, "Phase: %5.2lf\370  (%1.1lf%%)", object.phase,
                          lit_percent(object.body_id, object.phase));
        out.add(text);
        out.next();
        if (earth)
            std::snprintf(text, sizeof text, "Magnitude: --");
        else if (object.kind == PICKED_COMET)
            std::snprintf(text, sizeof text, "Approx. Magnitude: %4.1lf", object.magnitude);
        else
            std::snprintf(text, sizeof text, "Magnitude: %4.1lf", object.magnitude);
        out.add(text);
        out.skip();
        out.add(body_kind_text(object.body_id));
        out.next();
        if (object.kind == PICKED_COMET)
            std::snprintf(text, sizeof text, "Name: %s", object.comet->comet_name);
        else
            std::snprintf(text, sizeof text, "Name: %s",
                          object.body_id >= 0 && object.body_id <= 10 ? PICK_NAMES[object.body_id] : "");
        out.add(text);
    }
    return out.count();
}
