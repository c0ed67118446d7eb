#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "shell/error_screens.h"
#include "timecal/time_stepping.h"

namespace {

struct Moment { int month, day, year, hour, minute, second; };

bool operator==(const Moment& a, const Moment& b) {
    return a.month == b.month && a.day == b.day && a.year == b.year && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

std::ostream& operator<<(std::ostream& os, const Moment& m) {
    return os << m.month << "/" << m.day << "/" << m.year << " " << m.hour << ":" << m.minute
              << ":" << m.second;
}

Moment stepped(Moment m, int mode, int rate) {
    CivilTime t{static_cast<int16_t>(m.month), static_cast<int16_t>(m.day),
                static_cast<int16_t>(m.year), static_cast<int16_t>(m.hour),
                static_cast<int16_t>(m.minute), static_cast<int16_t>(m.second)};
    step_time(t, mode, rate);
    return {t.month, t.day, t.year, t.hour, t.minute, t.second};
}

TEST(StepTime, EveryModeWithItsCarries) {
    const struct { Moment from; int mode, rate; Moment to; } cases[] = {
        {{12, 31, 1992, 23, 59, 30}, 1, 60, {1, 1, 1993, 0, 0, 30}},
        {{6, 1, 1992, 12, 0, 0}, 1, -60, {6, 1, 1992, 11, 59, 0}},
        {{1, 1, 1992, 0, 0, 0}, 1, -1, {12, 31, 1991, 23, 59, 59}},
        {{6, 1, 1992, 12, 0, 0}, 2, 0, {6, 1, 1992, 12, 0, 0}},
        {{2, 28, 1993, 23, 30, 0}, 2, 45, {3, 1, 1993, 0, 15, 0}},
        {{3, 1, 1992, 0, 10, 0}, 2, -20, {2, 29, 1992, 23, 50, 0}},
        {{12, 31, 1992, 20, 0, 0}, 3, 5, {1, 1, 1993, 1, 0, 0}},
        {{1, 1, 1992, 2, 0, 0}, 3, -60, {12, 29, 1991, 14, 0, 0}},
        {{1, 31, 1992, 0, 0, 0}, 4, 60, {3, 31, 1992, 0, 0, 0}},
        {{3, 1, 1992, 8, 0, 0}, 4, -1, {2, 29, 1992, 8, 0, 0}},
        {{1, 15, 1992, 0, 0, 0}, 4, -60, {11, 16, 1991, 0, 0, 0}},
        {{12, 15, 1992, 0, 0, 0}, 5, 13, {1, 15, 1994, 0, 0, 0}},
        {{12, 15, 1992, 0, 0, 0}, 5, -13, {11, 15, 1991, 0, 0, 0}},
        {{1, 31, 1993, 0, 0, 0}, 5, 1, {3, 3, 1993, 0, 0, 0}},
        {{1, 31, 1992, 0, 0, 0}, 5, 1, {3, 2, 1992, 0, 0, 0}},
        {{3, 31, 1992, 0, 0, 0}, 5, -1, {3, 2, 1992, 0, 0, 0}},
        {{1, 15, 1992, 0, 0, 0}, 5, -12, {1, 15, 1991, 0, 0, 0}},
        {{2, 29, 1992, 0, 0, 0}, 6, 1, {3, 1, 1993, 0, 0, 0}},
        {{7, 4, 1992, 0, 0, 0}, 6, -60, {7, 4, 1932, 0, 0, 0}},
        {{1, 1, 1992, 0, 0, 0}, 7, 1, {1, 1, 1992, 23, 56, 4}},
        {{1, 1, 1992, 0, 0, 0}, 7, -1, {12, 31, 1991, 0, 3, 56}},
        {{1, 1, 1992, 0, 0, 0}, 8, 1, {1, 2, 1992, 0, 50, 30}},
        {{1, 2, 1992, 0, 50, 30}, 8, -1, {1, 1, 1992, 0, 0, 0}},
        {{12, 31, 1992, 23, 30, 0}, 8, 2, {1, 3, 1993, 1, 11, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepped(c.from, c.mode, c.rate), c.to)
            << "mode " << c.mode << " rate " << c.rate << " from " << c.from;
}

TEST(StepTimeOrHold, StopsAtTheLastMomentInsideTheAcceptedYears) {
    const struct { Moment from; int mode, rate; Moment to; bool held; } cases[] = {
        {{6, 30, 2100, 12, 0, 0}, 6, 60, {6, 30, 2100, 12, 0, 0}, true},     // not 2160, nor a wrap
        {{6, 30, 2040, 12, 0, 0}, 6, 60, {6, 30, 2100, 12, 0, 0}, false},
        {{12, 31, 2100, 23, 59, 59}, 1, 1, {12, 31, 2100, 23, 59, 59}, true},
        {{1, 1, 1901, 0, 0, 0}, 1, -1, {1, 1, 1901, 0, 0, 0}, true},
        {{1, 1, 1901, 0, 0, 1}, 1, -1, {1, 1, 1901, 0, 0, 0}, false},
        {{12, 15, 2100, 0, 0, 0}, 5, 1, {12, 15, 2100, 0, 0, 0}, true},
        {{1, 1, 1, 0, 0, 0}, 4, -1, {1, 1, 1, 0, 0, 0}, true},              // year 1 is 1901
        {{6, 30, 150, 0, 0, 0}, 6, 50, {6, 30, 200, 0, 0, 0}, false},       // 2050 + 50
    };
    for (const auto& c : cases) {
        CivilTime t{static_cast<int16_t>(c.from.month), static_cast<int16_t>(c.from.day),
                    static_cast<int16_t>(c.from.year), static_cast<int16_t>(c.from.hour),
                    static_cast<int16_t>(c.from.minute), static_cast<int16_t>(c.from.second)};
        bool held = false;
        const bool beep = step_time_or_hold(t, c.mode, c.rate, held);
        EXPECT_EQ((Moment{t.month, t.day, t.year, t.hour, t.minute, t.second}), c.to)
            << "from " << c.from;
        EXPECT_EQ(held, c.held) << "from " << c.from;
        EXPECT_EQ(beep, c.held) << "from " << c.from;
        // Once held, later refused steps no longer ask for a beep.
        if (held) {
            EXPECT_FALSE(step_time_or_hold(t, c.mode, c.rate, held));
        }
    }
}

TEST(StepTime, IllegalModeWritesItsMessageAndAddsNothing) {
    install_error_handlers();   // the program's: the message on the console
    pc::text_mode();
    const Moment from{7, 4, 1992, 20, 30, 0};
    for (int mode : {9, 0, -1}) {
        pc::clrscr();
        pc::gotoxy(1, 1);
        EXPECT_EQ(stepped(from, mode, 5), from) << mode;
        std::string line;
        for (int x = 1; x <= 80; ++x) line += static_cast<char>(pc::char_at(x, 1));
        const std::string expected =
            "INTERNAL ERROR - UPDATE MODE IS ILLEGAL <" + std::to_string(mode) + ">";
        EXPECT_EQ(line.substr(0, expected.size()), expected);
    }
}

TEST(StatusText, UnitsAndPlurals) {
    const struct { int mode, rate; const char* text; } cases[] = {
        {0, 5, "Real Time"},
        {1, 1, "Updating: 1 Second"},
        {2, -5, "Updating: -5 Minutes"},
        {3, 60, "Updating: 60 Hours"},
        {4, -1, "Updating: -1 Day"},
        {4, 0, "Updating: 0 Days"},
        {5, 2, "Updating: 2 Months"},
        {6, 1, "Updating: 1 Year"},
        {7, 2, "Updating: 2 Sidereal Days"},
        {8, -60, "Updating: -60 Lunar Days"},
    };
    char buffer[UPDATE_STATUS_TEXT_SIZE];
    for (const auto& c : cases) EXPECT_STREQ(update_status_text(c.mode, c.rate, buffer), c.text);
}

TEST(DateLine, LocalDaylightAndSiderealForms) {
    char buffer[DATE_LINE_SIZE];
    EXPECT_STREQ(format_date_line(7, 4, 1992, 20.5, true, buffer), " 7/04/1992  20:30:00 DST");
    EXPECT_STREQ(format_date_line(7, 4, 1992, 20.5, false, buffer), " 7/04/1992  20:30:00    ");
    EXPECT_STREQ(format_date_line(1, 15, 1992, 9.25, false, buffer), " 1/15/1992   9:15:00    ");
    // The sidereal form has no daylight marker.
    EXPECT_STREQ(format_date_line(7, 4, 92, -14.25, true, buffer), " 7/04/1992  14:15:00 Sidereal");
    // Seconds round to the nearest, carrying into minutes and hours.
    EXPECT_STREQ(format_date_line(1, 15, 1992, 10.0 - 0.4 / 3600, false, buffer),
                 " 1/15/1992  10:00:00    ");
    EXPECT_STREQ(format_date_line(1, 15, 1992, 12 + 1.0 / 60 + 29.6 / 3600, false, buffer),
                 " 1/15/1992  12:01:30    ");
    // Within half a second of 24 hours the line shows the next midnight and date.
    EXPECT_STREQ(format_date_line(12, 31, 1992, -(24.0 - 0.2 / 3600), false, buffer),
                 " 1/01/1993   0:00:00 Sidereal");
    // A small buffer is never overrun.
    char small[8];
    format_date_line(7, 4, 1992, 20.5, true, small, sizeof small);
    EXPECT_STREQ(small, " 7/04/1");
}

}  // namespace
