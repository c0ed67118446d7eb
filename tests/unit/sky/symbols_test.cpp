// Symbol shapes by kind, set and enlargement, the Moon by phase, erasing by
// drawing again, and the legend.
#include <string>

#include "screen_fixture.h"
#include "services/symbol_tables.h"
#include "sky/symbols.h"

namespace {

using Offsets = SkyScreen::Offsets;

Offsets point() { return {{0, 0}}; }
Offsets plus() { return {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}; }
Offsets diamond() {
    Offsets d = plus();
    for (auto o : Offsets{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}}) d.insert(o);
    return d;
}
Offsets disc() {
    Offsets d = diamond();
    for (auto o : Offsets{{-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}}) d.insert(o);
    return d;
}
Offsets comet_cross() {
    return {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}, {-1, 0}, {1, 0}, {-2, 0}, {2, 0}};
}
// Five rows dy = -2..+2 of dx = -2..+2, '#' lit.
Offsets rows(const char* const (&r)[5]) {
    Offsets out;
    for (int dy = 0; dy < 5; ++dy)
        for (int dx = 0; dx < 5; ++dx)
            if (r[dy][dx] == '#') out.insert({dx - 2, dy - 2});
    return out;
}

using Symbols = SkyScreen;

TEST_F(Symbols, ShapeOfEachKindBySetAndEnlargement) {
    struct Case { int set; int kind; bool enlarged; Offsets shape; };
    const Case cases[] = {
        {0, SYMBOL_SUN, false, disc()},          {0, SYMBOL_SUN, true, disc()},
        {0, SYMBOL_MERCURY, false, plus()},      {0, SYMBOL_VENUS, false, plus()},
        {1, SYMBOL_VENUS, false, plus()},        {2, SYMBOL_VENUS, false, diamond()},
        {0, SYMBOL_JUPITER, false, diamond()},   {0, SYMBOL_SATURN, true, diamond()},
        {2, SYMBOL_SATURN, false, plus()},       {0, SYMBOL_PLUTO, false, plus()},
        {0, SYMBOL_STAR_CLASS_1, false, point()}, {0, SYMBOL_STAR_CLASS_1, true, diamond()},
        {0, SYMBOL_STAR_CLASS_2, false, point()}, {0, SYMBOL_STAR_CLASS_2, true, plus()},
        {0, SYMBOL_STAR_CLASS_3, true, point()}, {0, SYMBOL_STAR, true, point()},
        {0, SYMBOL_PERIODIC_COMET, false, point()}, {0, SYMBOL_PARABOLIC_COMET, true, comet_cross()},
    };
    for (const Case& c : cases) {
        clear_graphics();
        draw_symbol(Symbol{static_cast<int16_t>((c.kind)), 0}, {100, 100}, 15, SymbolStyle{false, c.enlarged, static_cast<int16_t>(c.set)});
        EXPECT_EQ(lit_around(100, 100), c.shape)
            << "set " << c.set << " kind " << c.kind << " enlarged " << c.enlarged;
    }
    clear_graphics();
    draw_symbol(Symbol{SYMBOL_STAR_CLASS_1, 0}, {50, 50}, 15, SymbolStyle{false, true});
    EXPECT_EQ(lit_count(40, 40, 60, 60), 13);
}

TEST_F(Symbols, MoonPatternByPhase) {
    const char* const ring[5] = {".#.#.", "#...#", "#...#", "#...#", ".#.#."};
    const char* const p45[5] = {".##..", "##...", "##...", "##...", ".##.."};
    const char* const p90[5] = {".##..", "###..", "###..", "###..", ".##.."};
    const char* const p135[5] = {".##..", "####.", "####.", "####.", ".##.."};
    const char* const full[5] = {".###.", "#####", "#####", "#####", ".###."};
    const char* const p225[5] = {"..##.", ".####", ".####", ".####", "..##."};
    const char* const p270[5] = {"..##.", "..###", "..###", "..###", "..##."};
    const char* const p315[5] = {"..##.", "...##", "...##", "...##", "..##."};
    struct Case { int phase; const char* const (*rows)[5]; };
    const Case cases[] = {{0, &ring},   {21, &ring},   {22, &p45},   {66, &p45},  {67, &p90},
                          {111, &p90},  {112, &p135},  {156, &p135}, {157, &full}, {180, &full},
                          {201, &full}, {202, &p225},  {246, &p225}, {247, &p270}, {291, &p270},
                          {292, &p315}, {337, &p315},  {338, &ring}, {359, &ring}};
    for (const Case& c : cases) {
        clear_graphics();
        draw_symbol(Symbol{SYMBOL_MOON, static_cast<int16_t>((c.phase))}, {60, 60}, 14, SymbolStyle{false, true});
        EXPECT_EQ(lit_around(60, 60), rows(*c.rows)) << "phase " << c.phase;
        for (auto [dx, dy] : lit_around(60, 60)) EXPECT_EQ(pc::gr_get_pixel(60 + dx, 60 + dy), 14);
    }
}

TEST_F(Symbols, RedrawWithTrailsOffErasesAndWithTrailsOnRepaints) {
    // A background of lines crossing the symbol's place.
    pc::gr_set_colour(8);
    pc::gr_line(90, 100, 110, 100);
    pc::gr_line(100, 90, 100, 110);
    const auto before = whole_screen();
    for (int kind : {int(SYMBOL_SUN), int(SYMBOL_JUPITER), int(SYMBOL_MOON), int(SYMBOL_STAR_CLASS_1),
                     int(SYMBOL_PARABOLIC_COMET)}) {
        redraw_symbol_at({100, 100}, Symbol{static_cast<int16_t>((kind)), 100, 1.0}, SymbolStyle{false, true});
        EXPECT_NE(whole_screen(), before) << kind;
        redraw_symbol_at({100, 100}, Symbol{static_cast<int16_t>((kind)), 100, 1.0}, SymbolStyle{false, true});
        EXPECT_EQ(whole_screen(), before) << kind;
    }

    redraw_symbol_at({200, 200}, Symbol{SYMBOL_MARS, 0, 0.0}, SymbolStyle{true, false});
    redraw_symbol_at({200, 200}, Symbol{SYMBOL_MARS, 0, 0.0}, SymbolStyle{true, false});
    EXPECT_EQ(lit_around(200, 200), plus());
    EXPECT_EQ(pc::gr_get_pixel(200, 200), SYMBOL_COLOURS[0][SYMBOL_MARS]);
}

TEST_F(Symbols, StarColourFollowsTheGreyRampOnlyOn256ColourScreens) {
    // The style has the ramp as the screen's choice has it.
    SymbolStyle style{true, false};
    style.grey_ramp = grey_ramp_chosen(graphics.choice);
    style.star_colours = &graphics.star_colour;
    redraw_symbol_at({100, 100}, Symbol{SYMBOL_STAR_CLASS_2, 0, 1.0}, style);
    EXPECT_EQ(pc::gr_get_pixel(100, 100), 7);
    open(ForcedDisplay::SVGA256, 2);
    style.grey_ramp = grey_ramp_chosen(graphics.choice);
    redraw_symbol_at({100, 100}, Symbol{SYMBOL_STAR_CLASS_2, 0, 1.0}, style);
    StarColourMemo afresh;
    EXPECT_EQ(pc::gr_get_pixel(100, 100), star_colour_index(afresh, 1.0, style.faintest, style.brightest));
    redraw_symbol_at({120, 100}, Symbol{SYMBOL_JUPITER, 0, 1.0}, style);
    EXPECT_EQ(pc::gr_get_pixel(120, 100), SYMBOL_COLOURS[0][SYMBOL_JUPITER]);
}

TEST_F(Symbols, LegendShowsEachBodyWithItsName) {
    draw_legend(SymbolStyle{});
    EXPECT_EQ(pc::gr_colour(), 8);     // the frames draw their lines in it
    const int mx = pc::gr_max_x();
    const char* const full[5] = {".###.", "#####", "#####", "#####", ".###."};
    EXPECT_EQ(lit_around(10, 30, 2), rows(full));              // the Moon at phase 180
    EXPECT_EQ(pc::gr_get_pixel(10, 30), SYMBOL_COLOURS[0][SYMBOL_MOON]);
    EXPECT_EQ(lit_around(10, 10, 2), disc());
    EXPECT_EQ(lit_around(mx - 10, 10, 2), diamond());          // Jupiter
    EXPECT_EQ(pc::gr_get_pixel(mx - 10, 10), SYMBOL_COLOURS[0][SYMBOL_JUPITER]);
    EXPECT_EQ(lit_around(mx - 10, 90, 2), plus());             // Pluto

    // Each name stands beside its symbol, vertically centred on it: left
    // names start at x = 20, right names end at max_x - 20.
    struct Name { int y; bool left; const char* text; };
    const Name names[] = {{10, true, "Sun"}, {30, true, "Moon"}, {50, true, "Mer"}, {70, true, "Ven"},
                          {90, true, "Mars"}, {10, false, "Jup"}, {50, false, "Ura"}, {90, false, "Plu"}};
    for (const Name& n : names) {
        int16_t h, w;
        measure_text(n.text, {pc::TRIPLEX_FONT, 2, 3, pc::LEFT_TEXT, pc::CENTER_TEXT, DARK_GREY}, h, w);
        Box b = n.left ? lit_box(14, n.y - 9, 200, n.y + 9) : lit_box(mx - 200, n.y - 9, mx - 14, n.y + 9);
        ASSERT_GE(b.right, 0) << n.text;
        if (n.left) {
            EXPECT_NEAR(b.left, 20, 2) << n.text;
            EXPECT_NEAR(b.right - b.left + 1, w, 3) << n.text;
        } else {
            EXPECT_NEAR(b.right, mx - 20, 2) << n.text;
            EXPECT_NEAR(b.right - b.left + 1, w, 3) << n.text;
        }
        EXPECT_NEAR((b.top + b.bottom) / 2.0, n.y, 3) << n.text;
        for (int y = b.top; y <= b.bottom; ++y)
            for (int x = b.left; x <= b.right; ++x) {
                int c = pc::gr_get_pixel(x, y);
                EXPECT_TRUE(c == 0 || c == 8) << n.text << " colour " << c;
            }
    }
    EXPECT_STREQ(LEGEND_NAMES[16], "Periodic Comet");
    EXPECT_STREQ(LEGEND_NAMES[17], "Parabolic Comet");
}

}  // namespace
