// The rows of the information panel: texts, order and places for a star, the
// bodies, comets and an empty point on the sky views and the orbit view.
#include <string>
#include <vector>

#include "support/test_pc.h"
#include "ephemeris/sun_planets.h"
#include "pick/object_info.h"
#include "pick_fixture.h"

namespace {

constexpr int16_t H = 8, W = 8;
constexpr int16_t NEXT = H + H / 4, SKIP = 2 * H + H / 4;

struct Row { int16_t x, y; std::string text; };
bool operator==(const Row& a, const Row& b) { return a.x == b.x && a.y == b.y && a.text == b.text; }
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "(" << r.x << "," << r.y << ") \"" << r.text << "\"";
}

std::vector<Row> rows_of(const PickedObject& o, int16_t view, const StarFileRecord* record) {
    InfoRow rows[INFO_ROWS_MAX];
    const int n = build_info_rows(o, view, record, H, W, rows);
    std::vector<Row> out;
    for (int i = 0; i < n; ++i) out.push_back({rows[i].x, rows[i].y, rows[i].text});
    return out;
}

const std::string DEG = "\370";

TEST(InfoRows, SiriusFromTheShippedStarFile) {
    PickScreen guard;
    test_catalogue().star_file_path = std::string(TELURA_SOURCE_DIR) + "/data/starfile";
    StarFileRecord record;
    ASSERT_EQ(read_star_record(test_catalogue().star_file_path, 2484, record), 0);
    ASSERT_STREQ(record.name, "Sirius");
    StarRecord star{};
    star.record_index = 2484;
    PickedObject o;
    o.kind = PICKED_STAR;
    o.star = &star;
    o.ra = record.ra_code / 2000.0;
    o.dec = record.dec_code / 100.0;
    o.alt = 12.345;
    o.az = 200.5;
    int16_t y = 2 * H;
    const std::vector<Row> want = {
        {2 * W, y, "Alt: 12.35" + DEG + " Az:200.50" + DEG},
        // Sirius for the equinox 1980.0: 6h 44.3m, -16 41.4'.
        {2 * W, y += NEXT, "Ra: 6h 44m   Dec:-16" + DEG + " 41'"},
        {2 * W, y += NEXT, "Magnitude: -1.46"},
        {2 * W, y += SKIP, "Const: Canis Major"},
        {2 * W, y += NEXT, "       The Large Dog"},
        {2 * W, y += NEXT, "Name: Sirius"},
        {2 * W, y += SKIP, "Spectral type: A0"},
        {2 * W, y += NEXT, "Object: "},
        {10 * W, y, "Star"},
    };
    EXPECT_EQ(rows_of(o, 0, &record), want);
    // On the Sky Map there is no altitude row; without the record only the position.
    std::vector<Row> map = rows_of(o, 2, &record);
    ASSERT_FALSE(map.empty());
    EXPECT_EQ(map[0].text, want[1].text);
    EXPECT_EQ(map[0].y, 2 * H);
    EXPECT_EQ(rows_of(o, 2, nullptr).size(), 1u);
}

TEST(InfoRows, StarTypeNamesAndUnknownConstellations) {
    struct Case { const char* code; const char* name; };
    const Case cases[] = {{"SS", "Star"}, {"GP", "Sphereical Galaxy"}, {"GY", "Yound Galaxy"},
                          {"N", "Nova"}, {"SN", "Super Nova Remnant"}, {"XY", "XY"}, {"S", "S"}};
    for (const Case& c : cases) EXPECT_STREQ(object_type_name(c.code), c.name);

    StarFileRecord record{};
    std::strcpy(record.constellation, "Nowhere");
    std::strcpy(record.name, "Test");
    std::strcpy(record.object_type, "XY");
    std::strcpy(record.spectral_type, "K5");
    record.magnitude_code = 56;
    StarRecord star{};
    PickedObject o;
    o.kind = PICKED_STAR;
    o.star = &star;
    o.ra = 1.0;
    o.dec = 2.0;
    const std::vector<Row> rows = rows_of(o, 2, &record);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1].text, "Magnitude:  4.14");
    EXPECT_EQ(rows[2].text, "Const: Nowhere");
    // No meaning: the row stays empty, the name still comes two rows down.
    EXPECT_EQ(rows[3].text, "Name: Test");
    EXPECT_EQ(rows[3].y, rows[2].y + 2 * NEXT);
    EXPECT_EQ(rows[6].text, "XY");
}

TEST(InfoRows, BodiesOnTheSkyViews) {
    PickedObject sun;
    sun.kind = PICKED_BODY;
    sun.body_id = BODY_SUN;
    sun.ra = 6.9;
    sun.dec = 22.8;
    sun.alt = -5.0;
    sun.az = 300.0;
    sun.phase = 180.0;
    sun.magnitude = -26.74;
    int16_t y = 2 * H;
    const std::vector<Row> want = {
        {2 * W, y, "Alt: -5.00" + DEG + " Az:300.00" + DEG},
        {2 * W, y += NEXT, "Ra: 6h 54m   Dec:+22" + DEG + " 48'"},
        {2 * W, y += NEXT + SKIP, "Phase: 180.00" + DEG + "  (100.0%)"},
        {2 * W, y += NEXT, "Magnitude: -26.7"},
        {2 * W, y += SKIP, "Object: Star"},
        {2 * W, y += NEXT, "Name: Sun"},
    };
    EXPECT_EQ(rows_of(sun, 1, nullptr), want);

    struct Case { int16_t body; double phase; const char* phase_row; const char* kind_row; };
    const Case cases[] = {
        {BODY_MOON, 90.0, "Phase: 90.00\370  (50.0%)", "Object: Satellite"},
        {BODY_MOON, 0.0, "Phase:  0.00\370  (0.0%)", "Object: Satellite"},
        {BODY_VENUS, 90.0, "Phase: 90.00\370  (50.0%)", "Object: Terrestrial Planet"},
        {BODY_JUPITER, 0.0, "Phase:  0.00\370  (100.0%)", "Object: Jovian Planet"},
        {BODY_PLUTO, 1.5, "Phase:  1.50\370  (100.0%)", "Object: Jovian Planet"},
        {BODY_MARS, 40.0, "Phase: 40.00\370  (88.3%)", "Object: Terrestrial Planet"},
    };
    for (const Case& c : cases) {
        PickedObject o;
        o.kind = PICKED_BODY;
        o.body_id = c.body;
        o.ra = 1.0;
        o.phase = c.phase;
        o.magnitude = -2.04;
        const std::vector<Row> rows = rows_of(o, 2, nullptr);
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[1].text, c.phase_row);
        EXPECT_EQ(rows[2].text, "Magnitude: -2.0");
        EXPECT_EQ(rows[3].text, c.kind_row);
        EXPECT_EQ(rows[4].text, std::string("Name: ") + PICK_NAMES[c.body]);
    }
}

TEST(InfoRows, OrbitViewWithDistancesAndTheEarth) {
    PickedObject earth;
    earth.kind = PICKED_BODY;
    earth.body_id = BODY_EARTH;
    earth.ra = earth.dec = 0.0;
    earth.sun_distance = 1.0167;
    earth.earth_distance = 0.0;
    int16_t y = 2 * H;
    const std::vector<Row> want = {
        {2 * W, y, "Ra: --   Dec: --"},
        {2 * W, y += 2 * NEXT, "Dist to Sun: 1.02 (AU)"},
        {2 * W, y += NEXT, "Dist to Earth: 0.00 (AU)"},
        {2 * W, y += SKIP, "Phase: --"},
        {2 * W, y += NEXT, "Magnitude: --"},
        {2 * W, y += SKIP, "Object: Terrestrial Planet"},
        {2 * W, y += NEXT, "Name: Earth"},
    };
    EXPECT_EQ(rows_of(earth, 3, nullptr), want);

    PickedObject sun;   // ecliptic longitude 0: right ascension 0h, declination 0
    sun.kind = PICKED_BODY;
    sun.body_id = BODY_SUN;
    sun.ra = sun.dec = 0.0;
    sun.phase = 180.0;
    sun.magnitude = -26.74;
    sun.earth_distance = 1.0166;
    const std::vector<Row> rows = rows_of(sun, 3, nullptr);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].text, "Ra: 0h 00m   Dec:+00" + DEG + " 00'");
    EXPECT_EQ(rows[1].text, "Dist to Sun: 0.00 (AU)");
    EXPECT_EQ(rows[3].text, "Phase: 180.00" + DEG + "  (100.0%)");
    EXPECT_EQ(rows[5].text, "Object: Star");
}

TEST(InfoRows, Comets) {
    CometRecord periodic = halley(), parabolic = halley();
    parabolic.comet_kind = 17;
    parabolic.perihelion_date = 1990.7771;
    std::strcpy(parabolic.comet_name, "Levy");
    struct Case { const CometRecord* comet; int16_t view; std::vector<std::string> texts; };
    const Case cases[] = {
        {&periodic, 2, {"Ra:12h 00m   Dec:-10" + DEG + " 30'", "Period (yrs): 76.00",
                        "Approx. Magnitude: 12.3", "Object: Periodic Comet", "Name: Halley"}},
        {&parabolic, 3, {"Ra:12h 00m   Dec:-10" + DEG + " 30'", "Dist to Sun: 5.50 (AU)",
                         "Dist to Earth: 6.25 (AU)", "Perihelion Date: 1990.78",
                         "Approx. Magnitude: 12.3", "Object: Parabolic Comet", "Name: Levy"}},
    };
    for (const Case& c : cases) {
        PickedObject o;
        o.kind = PICKED_COMET;
        o.comet = c.comet;
        o.body_id = c.comet->comet_kind;
        o.ra = 12.0;
        o.dec = -10.5;
        o.magnitude = 12.34;
        o.sun_distance = 5.5;
        o.earth_distance = 6.25;
        std::vector<std::string> texts;
        for (const Row& r : rows_of(o, c.view, nullptr)) texts.push_back(r.text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(InfoRows, NothingPickedShowsThePoint) {
    PickedObject point;
    point.alt = 30.0;
    point.az = -12.5;
    point.ra = 23.5;
    point.dec = 45.0;
    std::vector<Row> rows = rows_of(point, 0, nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "Alt: 30.00" + DEG + " Az:-12.50" + DEG);
    EXPECT_EQ(rows[1].text, "Ra:23h 30m   Dec:+45" + DEG + " 00'");

    PickedObject orbit;
    orbit.ra = NO_POSITION;
    orbit.orbit_longitude = 123.456;
    orbit.orbit_radius = 7.891;
    rows = rows_of(orbit, 3, nullptr);
    const std::vector<Row> want = {{2 * W, 2 * H + NEXT, "Angle: 123.46" + DEG},
                                   {2 * W, 2 * H + 2 * NEXT, "Radius: 7.89 (AU)"}};
    EXPECT_EQ(rows, want);
}

}  // namespace
