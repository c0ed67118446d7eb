// What the print operations and the math-error message put on the text
// screen, run on the headless console with a scripted key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tables/angle_printing.h"
#include "ephemeris/angles.h"
#include "ephemeris/math_error.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "platform/graphics_device.h"
#include "shell/error_screens.h"
#include "sky/graphics_layer.h"
#include "support/headless_pc.h"
#include "support/indexed_png.h"

namespace {

// Whether the row shows `text` from column 1.
bool row_shows(int row, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (pc::char_at(static_cast<int>(i) + 1, row) != static_cast<uint8_t>(text[i])) return false;
    return true;
}

std::string row_text(int row, int from, int length) {
    std::string text;
    for (int x = from; x < from + length; ++x) text += static_cast<char>(pc::char_at(x, row));
    return text;
}

class ConsoleOutput : public testing::Test {
protected:
    static std::string& folder() {
        static std::string dir;
        return dir;
    }
    static void SetUpTestSuite() {
        static bool started = false;
        if (started) return;
        started = true;
        // Each test may run alone in its own process: the graphics test
        // finds its dump before whichever key comes first. Every process has
        // its own scratch folder, so parallel runs never share the script.
        setenv("TELURA_MOUSE", "none", 1);
        folder() = start_headless_pc("dump matherror\nkey x\nkey up\nkey y\ndump matherror\nkey z\n");
        pc::text_mode();
        install_error_handlers();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }
    void SetUp() override { pc::clrscr(); pc::gotoxy(1, 1); }
};

TEST_F(ConsoleOutput, PrintForms) {
    struct Case { void (*print)(double); double value; const char* shown; } cases[] = {
        {print_ra_hm, 23.995, "24h 00m "},
        {print_ra_hm, 6.9232, "06h 55m "},
        {print_dec_dm, 22.8313, "+22\370 50' "},
        {print_dec_dm, -0.001, "-00\370 00' "},
        {print_clock_hm, 5.4667, " 5:28"},
        {print_clock_hm, 20.8833, "20:53"},
    };
    int row = 1;
    for (const Case& c : cases) {
        pc::gotoxy(1, row);
        c.print(c.value);
        EXPECT_EQ(row_text(row, 1, static_cast<int>(std::string(c.shown).size()) + 1),
                  std::string(c.shown) + " ")
            << c.value;
        ++row;
    }
    pc::gotoxy(1, row);
    print_body_name(0);
    print_body_name(10);
    print_body_name(4);
    EXPECT_EQ(row_text(row, 1, 13), "Sun MoonMars ");
}

TEST_F(ConsoleOutput, OtherMathErrorsShowTheMessageAndWaitForAKey) {
    testing::internal::CaptureStderr();
    double result = guarded_log10(0.0);   // reads the scripted "x"
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, -HUGE_VAL);
    EXPECT_EQ(errors, "log10: SING error\n");
    EXPECT_TRUE(row_shows(11, " TELURA has encountered an internal Math error.")) << row_text(11, 1, 60);
    EXPECT_TRUE(row_shows(12, " If problem is reproducable, please send me the details."));
    EXPECT_TRUE(row_shows(15, "Press a key")) << row_text(15, 1, 20);

    testing::internal::CaptureStderr();
    result = guarded_sqrt(-1.0);           // reads the extended key "up" whole
    errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::isnan(result));
    EXPECT_EQ(errors, "sqrt: DOMAIN error\n");
    EXPECT_TRUE(pc::kbhit());              // "y" is next, no scan code left over
    EXPECT_EQ(pc::getch(), 'y');
}

TEST_F(ConsoleOutput, OnTheGraphicsScreenTheMessageIsABoxThatGoesAwayWithTheKey) {
    // A display runs: a wait for a key must show why it waits.
    GraphicsContext graphics;
    ASSERT_TRUE(register_graphics_drivers(graphics, {}) == 0 && open_graphics(graphics) == 0);
    pc::gr_set_fill_style(pc::SOLID_FILL, 1);
    pc::gr_bar(0, 0, pc::gr_max_x(), pc::gr_max_y());
    testing::internal::CaptureStderr();
    const double result = guarded_log10(-1.0);   // the script dumps the screen, then "z"
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "log10: DOMAIN error\n");
    EXPECT_TRUE(std::isnan(result));
    const int cx = pc::gr_max_x() / 2, cy = pc::gr_max_y() / 2;
    EXPECT_EQ(pc::gr_get_pixel(cx, cy), 1);      // the picture is back
    close_graphics();
    pc::text_mode();

    // While it waited: a black box in the middle with white text, the rest as it was.
    const std::string path = folder() + "/matherror.png";
    IndexedPicture picture;
    ASSERT_TRUE(read_indexed_png(path, picture));
    std::remove(path.c_str());
    int white = 0, black = 0;
    for (int y = cy - 30; y <= cy + 30; ++y)
        for (int x = cx - 200; x <= cx + 200; ++x) {
            const uint8_t p = picture.at(x, y);
            white += p == 15;
            black += p == 0;
        }
    EXPECT_GT(white, 200);
    EXPECT_GT(black, white);
    EXPECT_EQ(picture.at(0, 0), 1);
    EXPECT_EQ(picture.at(picture.width - 1, picture.height - 1), 1);
}

}  // namespace
