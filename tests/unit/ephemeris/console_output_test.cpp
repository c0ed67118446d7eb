// What the print operations and the math-error message put on the text
// screen, run on the headless console with a scripted key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ephemeris/angle_printing.h"
#include "ephemeris/angles.h"
#include "ephemeris/math_error.h"
#include "platform/console.h"
#include "platform/pc_system.h"
#include "shell/error_screens.h"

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
    static void SetUpTestSuite() {
        static bool started = false;
        if (started) return;
        started = true;
        std::string script = testing::TempDir() + "ephemeris_console.script";
        if (FILE* f = std::fopen(script.c_str(), "w")) {
            std::fputs("key x\nkey up\nkey y\n", f);
            std::fclose(f);
        }
        setenv("TELURA_VIDEO", "headless", 1);
        setenv("TELURA_INPUT", script.c_str(), 1);
        setenv("TELURA_MOUSE", "none", 1);
        pc::start();
        pc::text_mode();
        install_error_handlers();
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

}  // namespace
