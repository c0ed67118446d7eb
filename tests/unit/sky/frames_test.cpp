// The static frames of the three sky displays: lines, circle, rectangle and
// the labels with their places, sizes and justification.
#include <string>

#include "ephemeris/angles.h"
#include "screen_fixture.h"
#include "sky/projections.h"
#include "sky/status_lines.h"
#include "timecal/time_stepping.h"

namespace {

using Frames = SkyScreen;

TEST_F(Frames, HorizonDomeAndLine) {
    draw_horizon_frame(180, SymbolStyle{}, 0, 1);
    EXPECT_EQ(pc::gr_get_pixel(319, 10), 8);              // top of the dome
    EXPECT_EQ(pc::gr_get_pixel(320, 10), 8);              // its mirror half
    EXPECT_EQ(pc::gr_get_pixel(9, 449), 8);               // the dome's feet
    EXPECT_EQ(pc::gr_get_pixel(630, 449), 8);
    for (int x = 10; x <= 629; x += 31) EXPECT_EQ(pc::gr_get_pixel(x, 449), 8) << x;
    // t = -0.5: (164, 68); the mirror at 639 - 164.
    EXPECT_GT(lit_count(163, 66, 165, 71), 0);
    EXPECT_GT(lit_count(474, 66, 476, 71), 0);
    // The dome is one closed curve: every column between the feet is lit
    // somewhere between the zenith row and the horizon line.
    for (int x = 9; x <= 630; ++x) EXPECT_GT(lit_count(x, 10, x, 449), 0) << x;
    EXPECT_EQ(lit_count(200, 200, 440, 440), 0) << "inside of the dome is empty";
}

TEST_F(Frames, HorizonLabelsForEachDirection) {
    struct Case { int d; const char *left, *centre, *right; };
    const Case cases[] = {{0, "West", "North", "East"},     {45, "N-West", "N-East", "S-East"},
                          {90, "North", "East", "South"},   {135, "N-East", "S-East", "S-West"},
                          {180, "East", "South", "West"},   {225, "S-East", "S-West", "N-West"},
                          {270, "South", "West", "North"},  {315, "S-West", "N-West", "N-East"}};
    for (const Case& c : cases) {
        clear_graphics();
        draw_horizon_frame(c.d, SymbolStyle{}, 3, -2);
        const auto band = snapshot(0, 451, 639, 479);
        clear_graphics();
        draw_text(0, 479, c.left,
                  {pc::TRIPLEX_FONT, 1, 1, pc::LEFT_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
        draw_text(319, 454, c.centre,
                  {pc::TRIPLEX_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
        draw_text(639, 479, c.right,
                  {pc::TRIPLEX_FONT, 1, 1, pc::RIGHT_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
        draw_update_status(3, -2);
        EXPECT_EQ(snapshot(0, 451, 639, 479), band) << "D " << c.d;
        // The left label starts at the left edge, the right one ends at the right edge.
        Box left = lit_box(0, 451, 200, 479), right = lit_box(440, 451, 639, 479);
        EXPECT_LE(left.left, 4) << c.d;
        EXPECT_GE(right.right, 637) << c.d;
    }
}

TEST_F(Frames, ZenithCircleAndEastWest) {
    draw_zenith_frame(SymbolStyle{}, 0, 1);
    // Radius (479 - 40) / 2 = 219 around (319, 239).
    EXPECT_EQ(pc::gr_get_pixel(319, 20), 8);
    EXPECT_EQ(pc::gr_get_pixel(319, 458), 8);
    EXPECT_EQ(pc::gr_get_pixel(100, 239), 8);
    EXPECT_EQ(pc::gr_get_pixel(538, 239), 8);
    EXPECT_EQ(lit_count(250, 170, 390, 310), 0);
    // "E" ends at x = 319 - 219.5 - 10 = 89, "W" starts at 548, centred on y = 239.
    Box e = lit_box(0, 120, 95, 360), w = lit_box(542, 120, 639, 360);
    ASSERT_GE(e.right, 0);
    ASSERT_GE(w.right, 0);
    EXPECT_NEAR(e.right, 89, 2);
    EXPECT_NEAR(w.left, 548, 2);
    EXPECT_NEAR((e.top + e.bottom) / 2.0, 239, 3);
    EXPECT_NEAR((w.top + w.bottom) / 2.0, 239, 3);
    int16_t h, wd;
    measure_text("E", {pc::TRIPLEX_FONT, 3, 3, pc::RIGHT_TEXT, pc::CENTER_TEXT, DARK_GREY}, h, wd);
    EXPECT_NEAR(e.right - e.left + 1, wd, 4);
    // A point on the boundary circle of the projection lies on the drawn circle.
    const ScreenPoint p = project_zenith(30, 135, 30, Symbol{}, SymbolStyle{});
    EXPECT_GT(lit_count(p.x - 1, p.y - 1, p.x + 1, p.y + 1), 0);
}

// The bottom band and the declination column of the Sky Map as drawn
// afresh with the given labels.
std::vector<int> map_labels_alone(const char* l, const char* mid, const char* r, const char* dmid,
                                  const char* db) {
    clear_graphics();
    draw_text(76, 454, l, {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
    draw_text(319, 454, mid, {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
    draw_text(563, 454, r, {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
    draw_text(568, 229, dmid, {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    draw_text(568, 444, db, {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::CENTER_TEXT, DARK_GREY});
    std::vector<int> v = SkyScreen::snapshot(0, 450, 639, 462);
    for (int p : SkyScreen::snapshot(564, 220, 639, 449)) v.push_back(p);
    return v;
}

std::vector<int> map_labels_drawn() {
    std::vector<int> v = SkyScreen::snapshot(0, 450, 639, 462);
    for (int p : SkyScreen::snapshot(564, 220, 639, 449)) v.push_back(p);
    return v;
}

TEST_F(Frames, SkyMapFrameLabelsAndRedraw) {
    char a[ANGLE_TEXT_SIZE], b[ANGLE_TEXT_SIZE], c[ANGLE_TEXT_SIZE], d[ANGLE_TEXT_SIZE],
        e[ANGLE_TEXT_SIZE];
    MapLabels labels;
    const SymbolStyle style;
    // First drawing: legend, rectangle (76, 10)-(562, 448) and the labels.
    draw_sky_map_frame(true, MapWindow{8.5, 2.0, 30.0, -30.0}, labels, style, 0, 1);
    for (auto [x, y] : {std::pair{76, 10}, {562, 10}, {76, 448}, {562, 448}, {300, 10}, {76, 300}})
        EXPECT_EQ(pc::gr_get_pixel(x, y), 8) << x << "," << y;
    EXPECT_GT(lit_count(5, 5, 15, 15), 0) << "legend";
    auto first = map_labels_drawn();
    EXPECT_EQ(first, map_labels_alone(format_ra_hm(a, 8.5), format_ra_hm(b, 5.25), format_ra_hm(c, 2.0),
                                      format_dec_dm(d, 0.0), format_dec_dm(e, -30.0)));

    // A later drawing: the map and the strip above it are cleared, the old
    // labels are erased completely (the declination texts are 8 characters).
    clear_graphics();
    draw_sky_map_frame(true, MapWindow{8.5, 2.0, 30.0, -30.0}, labels, style, 0, 1);
    pc::gr_put_pixel(300, 200, 15);
    pc::gr_put_pixel(300, 5, 15);
    draw_sky_map_frame(false, MapWindow{1.5, 23.0, 89.5, -12.25}, labels, style, 0, 1);   // a window through 0h
    EXPECT_EQ(pc::gr_get_pixel(300, 200), 0);
    EXPECT_EQ(pc::gr_get_pixel(300, 5), 0);
    EXPECT_EQ(pc::gr_get_pixel(76, 10), 8) << "rectangle stays";
    EXPECT_GT(lit_count(5, 5, 15, 15), 0) << "legend stays";
    auto later = map_labels_drawn();
    EXPECT_EQ(later, map_labels_alone(format_ra_hm(a, 1.5), format_ra_hm(b, 0.25), format_ra_hm(c, 23.0),
                                      format_dec_dm(d, 38.625), format_dec_dm(e, -12.25)));

    // An edge of exactly 24h is labelled 0h.
    clear_graphics();
    draw_sky_map_frame(true, MapWindow{24.0, 18.0, 10.0, -10.0}, labels, style, 0, 1);
    EXPECT_EQ(map_labels_drawn(), map_labels_alone(format_ra_hm(a, 0.0), format_ra_hm(b, 21.0),
                                                   format_ra_hm(c, 18.0), format_dec_dm(d, 0.0),
                                                   format_dec_dm(e, -10.0)));
}

}  // namespace
