// The printed page: hand-made ESC/P streams read into dots at their places
// on the paper (rows of 1/216 inch, columns of 1/120 inch, pins 1/72 inch
// apart), bytes the printer does not know skipped, commands cut short by
// the end of a job dropped, and streams of random bytes taken safely.
#include <gtest/gtest.h>

#include <cstdint>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/escp_interpreter.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr uint8_t ESC = 27;

struct Dot {
    int row, column, strikes;
    bool operator==(const Dot& o) const { return row == o.row && column == o.column && strikes == o.strikes; }
};
std::ostream& operator<<(std::ostream& os, const Dot& d) {
    return os << "{row " << d.row << ", column " << d.column << ", " << d.strikes << "x}";
}

std::vector<Dot> dots_of(const pc::PrintedPage& page) {
    std::vector<Dot> dots;
    for (const auto& [row, line] : page.strikes)
        for (size_t c = 0; c < line.size(); ++c)
            if (line[c]) dots.push_back({row, static_cast<int>(c), line[c]});
    return dots;
}

// Feeds a job; returns the number of form feeds seen.
int feed(pc::EscpInterpreter& printer, const Bytes& bytes) {
    int pages = 0;
    for (uint8_t b : bytes) pages += printer.feed(b);
    return pages;
}

TEST(PrintedPage, TwoPrintLinesPutEveryDotAtItsPlace) {
    // Line 1 at the top: column 0 top pin, column 1 bottom pin, column 3 all
    // eight. Line spacing 24/216 inch. Line 2: column 2 second pin.
    const Bytes stream = {2,  ESC, '3', 24, ESC, 'L', 4, 0, 0x80, 0x01, 0x00, 0xFF, 13, 10, 13,
                          ESC, 'L', 3, 0, 0x00, 0x00, 0x40, 13, 10, 13, 12};
    pc::EscpInterpreter printer;
    ASSERT_EQ(feed(printer, stream), 1);
    std::vector<Dot> want = {{0, 0, 1}, {0, 3, 1}};
    for (int pin = 1; pin < 8; ++pin) {
        if (pin == 7) want.push_back({21, 1, 1});
        want.push_back({3 * pin, 3, 1});
    }
    want.push_back({24 + 3, 2, 1});
    std::vector<Dot> got = dots_of(printer.page());
    std::sort(want.begin(), want.end(), [](const Dot& a, const Dot& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    EXPECT_EQ(got, want);
    EXPECT_EQ(printer.page().width, 4);          // the widest line reached column 4
    EXPECT_EQ(printer.page().length, 48);        // two line feeds of 24
}

TEST(PrintedPage, DotsStruckAgainCountEachStrike) {
    // The same line struck three times (carriage returns between), then a
    // line 2/216 inch lower once: the printer's shading strokes.
    const Bytes image = {ESC, 'L', 2, 0, 0x80, 0x80, 13};
    Bytes stream;
    for (int i = 0; i < 3; ++i) stream.insert(stream.end(), image.begin(), image.end());
    stream.insert(stream.end(), {ESC, '3', 2, 10, 13});
    stream.insert(stream.end(), image.begin(), image.end());
    stream.push_back(12);
    pc::EscpInterpreter printer;
    feed(printer, stream);
    EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{0, 0, 3}, {0, 1, 3}, {2, 0, 1}, {2, 1, 1}}));
}

TEST(PrintedPage, UnknownBytesAndCommandsAreSkipped) {
    // Each stream must give exactly one dot: the top pin in column 0 of the
    // first line.
    const Bytes dot = {ESC, 'L', 1, 0, 0x80};
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"probes and text", {2, 2, 'A', 'b', 0, 255}},
        {"unknown escapes", {ESC, 'x', ESC, '@', ESC, ESC}},
        {"a bit image of no columns", {ESC, 'L', 0, 0}},
        {"line spacing without a feed", {ESC, '3', 200}},
    };
    for (const auto& [what, prefix] : cases) {
        Bytes stream = prefix;
        stream.insert(stream.end(), dot.begin(), dot.end());
        pc::EscpInterpreter printer;
        feed(printer, stream);
        EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{0, 0, 1}})) << what;
    }
}

TEST(PrintedPage, BytesInsideABitImageAreDots) {
    // 12, 10, 13 and 27 inside the image are columns, not commands.
    pc::EscpInterpreter printer;
    EXPECT_EQ(feed(printer, {ESC, 'L', 4, 0, 12, 10, 13, 27}), 0);
    EXPECT_EQ(printer.page().length, 3 * 8);     // no feed: only the dots' own height
    EXPECT_EQ(printer.page().width, 4);
    EXPECT_EQ(printer.page().strikes_at(3 * 4, 0), 1);   // 12 = 0b00001100: pins 4 and 5
    EXPECT_EQ(printer.page().strikes_at(3 * 5, 0), 1);
    EXPECT_EQ(printer.page().strikes_at(0, 3), 0);       // 27 = 0b00011011: not the top pin
    EXPECT_EQ(printer.page().strikes_at(3 * 3, 3), 1);
}

TEST(PrintedPage, ACommandCutShortByTheEndOfAJobIsDropped) {
    for (const Bytes& cut : {Bytes{ESC}, Bytes{ESC, 'L', 5}, Bytes{ESC, 'L', 5, 0, 0xFF, 0xFF},
                             Bytes{ESC, '3'}}) {
        pc::EscpInterpreter printer;
        feed(printer, {ESC, 'L', 1, 0, 0x80, 13});
        feed(printer, cut);
        EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{0, 0, 1}}));   // the cut image laid nothing
        EXPECT_TRUE(printer.page_unfinished());
        printer.end_job();
        EXPECT_FALSE(printer.page().has_ink());
        // The next job starts afresh: its image is not taken as the rest of the old one.
        feed(printer, {ESC, 'L', 1, 0, 0x01});
        EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{21, 0, 1}}));
    }
}

TEST(PrintedPage, AFormFeedEndsThePageAndTheNextStartsAtTheTop) {
    pc::EscpInterpreter printer;
    EXPECT_EQ(feed(printer, {ESC, '3', 30, 10, 10, ESC, 'L', 1, 0, 0x80, 12}), 1);
    EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{60, 0, 1}}));
    EXPECT_FALSE(printer.page_unfinished());
    // The line spacing is a setting of the printer and stays.
    feed(printer, {10, ESC, 'L', 1, 0, 0x80});
    EXPECT_EQ(dots_of(printer.page()), (std::vector<Dot>{{30, 0, 1}}));
}

TEST(PrintedPage, WhatTheCarriageCannotReachIsLost) {
    // A bit image wider than the carriage, and paper advanced past the
    // longest page.
    Bytes wide = {ESC, 'L', 0, 8};               // 2048 columns
    wide.resize(4 + 2048, 0x80);
    pc::EscpInterpreter printer;
    feed(printer, wide);
    EXPECT_EQ(printer.page().width, pc::PrintedPage::MAX_COLUMNS);
    EXPECT_EQ(printer.page().strikes.at(0).size(), size_t(pc::PrintedPage::MAX_COLUMNS));
    Bytes down = {13, ESC, '3', 255};
    down.insert(down.end(), 30 * 1000, 10);
    down.insert(down.end(), {ESC, 'L', 1, 0, 0xFF});
    feed(printer, down);
    EXPECT_EQ(printer.page().length, pc::PrintedPage::MAX_ROWS);
    EXPECT_EQ(printer.page().strikes.rbegin()->first, 0);   // nothing laid below the page
}

// Random streams (and the byte sequences once found by fuzzing, kept under
// fixtures/) never crash and never lay a dot off the page.
void check_stream(const Bytes& stream, const std::string& what) {
    pc::EscpInterpreter printer;
    for (uint8_t b : stream) {
        if (printer.feed(b)) {
            for (const auto& [row, line] : printer.page().strikes) {
                ASSERT_GE(row, 0) << what;
                ASSERT_LT(row, pc::PrintedPage::MAX_ROWS) << what;
                ASSERT_LE(line.size(), size_t(pc::PrintedPage::MAX_COLUMNS)) << what;
            }
            ASSERT_LE(printer.page().width, pc::PrintedPage::MAX_COLUMNS) << what;
        }
    }
    printer.end_job();
}

TEST(PrintedPage, RandomStreamsAreTakenSafely) {
    std::mt19937 random(12);
    // Bytes drawn mostly from the commands the printer knows, so that
    // streams reach deep into images and spacing.
    const uint8_t common[] = {27, 'L', '3', 10, 13, 12, 0, 1, 2, 255, 0x80};
    for (int run = 0; run < 40; ++run) {
        Bytes stream(1 << 14);
        for (uint8_t& b : stream)
            b = random() % 2 ? common[random() % sizeof common] : static_cast<uint8_t>(random());
        check_stream(stream, "random stream " + std::to_string(run));
    }
    const std::string folder = std::string(TELURA_SOURCE_DIR) + "/tools/fuzz/fixtures/page_renderer";
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(folder + "/" + e->d_name, std::ios::binary);
            check_stream(Bytes(std::istreambuf_iterator<char>(in), {}), e->d_name);
        }
        closedir(d);
    }
}

}  // namespace
