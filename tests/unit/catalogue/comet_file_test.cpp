// The comet file: the two kinds of line, comments and short lines, cut long
// lines and names, lines with numbers missing, and the eccentricity exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "catalogue_fixture.h"

namespace {

std::vector<CometRecord*> comets_of(CometRecord* head) {
    std::vector<CometRecord*> all;
    for (CometRecord* c = head; c; c = c->next) all.push_back(c);
    return all;
}

TEST(ReadCometLine, TheFirstLetterChoosesTheFormat) {
    struct Case { const char* line; bool comet; int kind; };
    const Case cases[] = {
        {"P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 Halley\n", true, 16},
        {"p 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 Halley\n", true, 16},
        {"X 1992.5 0.5 111.8 58.1 30.0 Test\n", true, 17},
        {"H 1992.5 0.5 111.8 58.1 30.0 Test\n", true, 17},
        {"7 1992.5 0.5 111.8 58.1 30.0 Test\n", true, 17},
        {"* P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 Halley\n", false, 0},
        {"P 1\n", false, 0},     // fewer than 5 characters with its line end
        {"\n", false, 0},
        {"", false, 0},
        // Fewer numbers than the format wants: skipped, not half filled.
        {"P 1986.11 170.0 58.15 76.0 17.94 0.967 Halley\n", false, 0},
        {"P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24\n", false, 0},
        {"H 1992.5 0.5 111.8 58.1 Test\n", false, 0},
        {"H 1992.5 0.5 111.8 58.1 30.0\n", false, 0},
    };
    for (const Case& c : cases) {
        CometRecord comet{};
        EXPECT_EQ(read_comet_line(c.line, comet, classical_ephemeris()), c.comet) << c.line;
        if (c.comet) {
            EXPECT_EQ(comet.comet_kind, c.kind) << c.line;
        }
    }
}

TEST(ReadCometLine, ElementsThatGiveNoOrbitAreSkipped) {
    const char* lines[] = {
        "H 1992.5 0 111.8 58.1 30.0 Zero\n",
        "H 1992.5 -0.5 111.8 58.1 30.0 Below\n",
        "P 1986.11 170.0 58.15 0 17.94 0.967 162.24 NoPeriod\n",
        "P 1986.11 170.0 58.15 76.0 17.94 -0.1 162.24 Negative\n",
        "H nan 0.5 111.8 58.1 30.0 NotANumber\n",
        "H 1992.5 0.5 111.8 58.1 -inf Infinite\n",
        "P 1986.11 170.0 58.15 76.0 inf 0.967 162.24 Infinite\n",
        // Finite but extreme: no position over the calendar's years is a number.
        "P 1e308 170.0 58.15 76.0 17.94 0.967 162.24 FarDate\n",
        "P -1e308 170.0 58.15 76.0 17.94 0.967 162.24 FarDate\n",
        "H 1e308 0.5 111.8 58.1 30.0 FarDate\n",
        "P 1986.11 170.0 58.15 1e-308 17.94 0.967 162.24 TinyPeriod\n",
        "H 1992.5 1e-308 111.8 58.1 30.0 TinyDistance\n",
        "P 1986.11 170.0 58.15 1e308 1e308 0.5 162.24 Huge\n",
        // A periodic orbit needs a semi-major axis above 0.
        "P 1986.11 170.0 58.15 76.0 0 0.5 162.24 NoAxis\n",
        "P 1986.11 170.0 58.15 76.0 -3 0.5 162.24 NegativeAxis\n",
        // Numbers are decimal: hexadecimal (here 0 and then "x1p-10740") is none.
        "P 1986.11 170.0 58.15 76.0 0x1p-10740 0.5 162.24 Hexadecimal\n",
        "P 1986.11 170.0 58.15 76.0 0x11 0.5 162.24 Hexadecimal\n",
        "H 1992.5 0.5 111.8 58.1 30.0x Glued\n",
    };
    for (const char* line : lines) {
        CometRecord comet{};
        EXPECT_FALSE(read_comet_line(line, comet, classical_ephemeris())) << line;
    }
    // The limits themselves still give orbits.
    CometRecord circle{}, retrograde{};
    EXPECT_TRUE(read_comet_line("P 1986.11 170.0 58.15 76.0 17.94 0 162.24 Circle\n", circle,
                                classical_ephemeris()));
    EXPECT_TRUE(read_comet_line("P 1986.11 170.0 58.15 -76 17.94 0.5 162.24 Back\n", retrograde,
                                classical_ephemeris()));
}

TEST(ReadCometLine, FillsTheFieldsOfEachKind) {
    CometRecord p{};
    ASSERT_TRUE(read_comet_line("P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 Halley\n", p,
                                classical_ephemeris()));
    EXPECT_DOUBLE_EQ(p.perihelion_date, 1986.11);
    EXPECT_DOUBLE_EQ(p.perihelion_longitude, 170.0);
    EXPECT_DOUBLE_EQ(p.node_longitude, 58.15);
    EXPECT_DOUBLE_EQ(p.period_years, 76.0);
    EXPECT_DOUBLE_EQ(p.semi_major_axis, 17.94);
    EXPECT_DOUBLE_EQ(p.eccentricity, 0.967);
    EXPECT_DOUBLE_EQ(p.inclination, 162.24);
    EXPECT_DOUBLE_EQ(p.perihelion_distance, 0.0);
    EXPECT_STREQ(p.comet_name, "Halley");

    CometRecord h{};
    ASSERT_TRUE(
        read_comet_line("C 1992.5\t0.5  111.8 58.1 30.0 Test_Comet\r\n", h, classical_ephemeris()));
    EXPECT_DOUBLE_EQ(h.perihelion_date, 1992.5);
    EXPECT_DOUBLE_EQ(h.perihelion_distance, 0.5);
    EXPECT_NEAR(h.perihelion_longitude, 169.9, 1e-12);   // argument of perihelion + node
    EXPECT_DOUBLE_EQ(h.node_longitude, 58.1);
    EXPECT_DOUBLE_EQ(h.inclination, 30.0);
    EXPECT_DOUBLE_EQ(h.period_years, 0.0);
    EXPECT_DOUBLE_EQ(h.semi_major_axis, 0.0);
    EXPECT_DOUBLE_EQ(h.eccentricity, 0.0);
    EXPECT_STREQ(h.comet_name, "Test_Comet");
}

TEST(ReadCometLine, ALongNameKeepsItsFirst21Characters) {
    CometRecord c{};
    ASSERT_TRUE(read_comet_line("H 1992.5 0.5 111.8 58.1 30.0 ABCDEFGHIJKLMNOPQRSTUVWXYZ\n", c,
                                classical_ephemeris()));
    EXPECT_STREQ(c.comet_name, "ABCDEFGHIJKLMNOPQRSTU");
}

TEST(LoadCometFile, BuildsTheListInFileOrder) {
    const std::string path = write_file("comets",
        "* comets for the test\n"
        "\n"
        "P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 First\n"
        "   \n"
        "H 1992.5 0.5 111.8 58.1 30.0 Second\n"
        "P 1986.11 170.0 58.15 76.0 17.94 0.9999 162.24 Third\n"
        "H 1992.5 0.5 111.8 Broken\n"
        "p 2000.5 10 20 5.5 3.1 0.5 7 Fourth");   // no line end at the end of the file
    int16_t count = -1;
    std::vector<CometRecord*> comets =
        comets_of(load_comet_file(path.c_str(), count, classical_ephemeris()));
    ASSERT_EQ(count, 4);
    ASSERT_EQ(comets.size(), 4u);
    const char* names[] = {"First", "Second", "Third", "Fourth"};
    for (size_t i = 0; i < comets.size(); ++i) {
        EXPECT_STREQ(comets[i]->comet_name, names[i]);
        EXPECT_EQ(comets[i]->screen_x, -1);
        EXPECT_EQ(comets[i]->screen_y, -1);
    }
    EXPECT_EQ(comets[1]->comet_kind, 17);
    EXPECT_DOUBLE_EQ(comets[2]->eccentricity, 0.9999);
}

TEST(LoadCometFile, CommentsAndBlankLinesOnlyOrNoFileGiveNoComets) {
    int16_t count = -1;
    const std::string path = write_file("empty", "* only\n*comments\n\n\n  \n");
    EXPECT_EQ(load_comet_file(path.c_str(), count, classical_ephemeris()), nullptr);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(
        load_comet_file(scratch_file("nowhere/cometfil").c_str(), count, classical_ephemeris()),
        nullptr);
    EXPECT_EQ(count, 0);
}

TEST(LoadCometFile, ALineLongerThan132IsCutAndItsRestIsNoLine) {
    // The line's first 132 characters hold a whole comet; the rest of it
    // would read as a comet of its own if it were taken for a new line.
    std::string first = "H 1992.5 0.5 111.8 58.1 30.0 Long";
    first += std::string(COMET_LINE_MAX - first.size(), ' ');
    const std::string path = write_file("long",
        first + "   H 1993.5 0.5 111.8 58.1 30.0 Hidden\n"
        "P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 " + std::string(200, 'x') + "\n"
        "H 1994.5 0.5 111.8 58.1 30.0 After\n");
    int16_t count = 0;
    std::vector<CometRecord*> comets =
        comets_of(load_comet_file(path.c_str(), count, classical_ephemeris()));
    ASSERT_EQ(count, 3);
    EXPECT_STREQ(comets[0]->comet_name, "Long");
    EXPECT_STREQ(comets[1]->comet_name, std::string(21, 'x').c_str());
    EXPECT_STREQ(comets[2]->comet_name, "After");
}

void load_with_stdout_on_stderr(const std::string& path) {
    dup2(2, 1);   // the death test reads only the error output
    int16_t count = 0;
    load_comet_file(path.c_str(), count, classical_ephemeris());
}

TEST(LoadCometFileDeathTest, AnEccentricityOfOneEndsWithTheLinePrinted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = write_file("eccentric",
        "P 1986.11 170.0 58.15 76.0 17.94 0.967 162.24 Fine\n"
        "P 1990.5 10.0 20.0 30.0 40.0 1.0 50.0 Bad\n"
        "P 1990.5 10.0 20.0 30.0 40.0 0.5 50.0 Never\n");
    EXPECT_EXIT(end_process_with_run([&] { load_with_stdout_on_stderr(path); }), ::testing::ExitedWithCode(255),
                "P 1990.5 10.0 20.0 30.0 40.0 1.0 50.0 Bad\nEccentricity must be less 1.0\n");
}

}  // namespace
