// The star file loader: limits, skipped records and their numbers, the version
// check, a missing file, short records and the 16-bit record numbers; reading
// records back; the brightness classes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_pc.h"
#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "catalogue_fixture.h"
#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

namespace {

// Magnitudes of the records of a small star file, in file order.
const double MAGNITUDES[] = {2.0, 1.2, 3.0, 0.5, 4.4, -1.46, 6.0};

std::string small_star_file(const std::string& name, float version = 6.0f) {
    std::string bytes = version_bytes(version);
    for (size_t i = 0; i < std::size(MAGNITUDES); ++i)
        bytes += star_record(1.0 + i, -10.0 * i, MAGNITUDES[i]);
    return write_file(name, bytes);
}

struct Loaded {
    StarList* head;
    int16_t count;
    std::vector<StarRecord*> nodes;
};

Loaded load(const std::string& star_path, double magnitude_limit = NO_MAGNITUDE_LIMIT,
            int16_t count_limit = 32767) {
    Loaded l{};
    l.head = load_test_catalogue(scratch_file("no-comets").c_str(),
                            star_path.c_str(), l.count, true, magnitude_limit, count_limit);
    l.nodes = nodes_of(l.head);
    return l;
}

TEST(StarMagnitude, CodesSpanMinus146To2404) {
    EXPECT_DOUBLE_EQ(star_magnitude(0), -1.46);
    EXPECT_DOUBLE_EQ(star_magnitude(255), 24.04);
    EXPECT_NEAR(star_magnitude(32), 1.74, 1e-12);
}

TEST(LoadStarFile, KeepsEveryRecordInFileOrderWithItsFields) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    Loaded l = load(small_star_file("plain"));
    ASSERT_NE(l.head, nullptr);
    ASSERT_EQ(l.count, static_cast<int16_t>(std::size(MAGNITUDES)));
    ASSERT_EQ(l.nodes.size(), std::size(MAGNITUDES));
    for (size_t i = 0; i < l.nodes.size(); ++i) {
        const StarRecord& s = *l.nodes[i];
        EXPECT_EQ(s.record_index, static_cast<int16_t>(i));
        EXPECT_EQ(s.ra_code, static_cast<uint16_t>(2000 * (1 + i)));
        EXPECT_EQ(s.dec_code, static_cast<int16_t>(-1000 * static_cast<int>(i)));
        EXPECT_NEAR(star_magnitude(s.magnitude_code), MAGNITUDES[i], 0.051);
        EXPECT_EQ(s.screen_x, -1);
    }
    EXPECT_FLOAT_EQ(test_catalogue().brightest_star_magnitude, -1.46f);
    EXPECT_FLOAT_EQ(test_catalogue().dimmest_star_magnitude, 6.04f);
    EXPECT_EQ(test_catalogue().comets_loaded, 0);
    EXPECT_EQ(test_catalogue().comet_list, nullptr);
}

TEST(LoadStarFile, MagnitudeLimitSkipsRecordsButCountsTheirNumbers) {
    VgaScreen screen;
    Loaded l = load(small_star_file("limit"), 1.3);
    // 1.2, 0.5 and -1.46 are brighter than the limit and left out.
    std::vector<int> indexes;
    for (StarRecord* s : l.nodes) indexes.push_back(s->record_index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(l.count, 4);
    EXPECT_FLOAT_EQ(test_catalogue().brightest_star_magnitude, 2.04f);
}

TEST(LoadStarFile, CountLimitStopsTheList) {
    VgaScreen screen;
    const std::string path = small_star_file("count");
    Loaded three = load(path, NO_MAGNITUDE_LIMIT, 3);
    EXPECT_EQ(three.count, 3);
    ASSERT_EQ(three.nodes.size(), 3u);
    EXPECT_EQ(three.nodes.back()->record_index, 2);

    Loaded none = load(path, NO_MAGNITUDE_LIMIT, 0);
    EXPECT_EQ(none.count, 0);
    ASSERT_NE(none.head, nullptr);
    EXPECT_EQ(none.head->next, nullptr);
    EXPECT_FLOAT_EQ(test_catalogue().brightest_star_magnitude, 99.0f);
    EXPECT_FLOAT_EQ(test_catalogue().dimmest_star_magnitude, -99.0f);
}

TEST(LoadStarFile, IgnoresAShortLastRecord) {
    VgaScreen screen;
    const std::string bytes = version_bytes(6.0f) + star_record(1, 1, 2.0) + star_record(2, 2, 3.0) +
                              star_record(3, 3, 4.0).substr(0, 49);
    Loaded l = load(write_file("short", bytes));
    EXPECT_EQ(l.count, 2);
    EXPECT_FLOAT_EQ(test_catalogue().dimmest_star_magnitude, 3.04f);
}

TEST(LoadStarFile, StopsAtTheLastRecordNumberA16BitIndexHolds) {
    VgaScreen screen;
    // Ten bright records skipped by the limit, so the record numbers run out
    // before the star count reaches its limit of 32767.
    std::string bytes = version_bytes(6.0f);
    const std::string bright = star_record(1, 1, 0.0), faint = star_record(2, 2, 5.0);
    for (int i = 0; i < 10; ++i) bytes += bright;
    for (long i = 10; i < STAR_RECORD_LIMIT + 5; ++i) bytes += faint;
    Loaded l = load(write_file("long", bytes), 1.0);
    EXPECT_EQ(l.count, STAR_RECORD_LIMIT - 10);
    ASSERT_FALSE(l.nodes.empty());
    EXPECT_EQ(l.nodes.front()->record_index, 10);
    EXPECT_EQ(l.nodes.back()->record_index, 32767);
    for (StarRecord* s : l.nodes) ASSERT_GE(s->record_index, 0);
}

TEST(LoadStarFile, MissingFileLeavesAnEmptyListAfterItsMessage) {
    VgaScreen screen;
    ASSERT_TRUE(screen.ok);
    const size_t trace_before = trace_text().size();
    Loaded l = load(scratch_file("nowhere/starfile"));
    ASSERT_NE(l.head, nullptr);
    EXPECT_EQ(l.head->next, nullptr);
    EXPECT_EQ(l.count, 0);
    EXPECT_NE(trace_text().substr(trace_before).find("beep 5"), std::string::npos);
    // "STARFILE. not found" in light red, centred, top at 2/3 of the height.
    int red = 0;
    for (int y = 2 * (pc::gr_max_y() / 3); y < 2 * (pc::gr_max_y() / 3) + 20; ++y)
        for (int x = 0; x <= pc::gr_max_x(); ++x) red += pc::gr_get_pixel(x, y) == 12;
    EXPECT_GT(red, 50);
}

TEST(LoadStarFile, ProgressLinesShowOnTheScreen) {
    VgaScreen screen;
    load(small_star_file("progress"));
    auto count_colour = [](int colour) {
        int n = 0;
        for (int y = 0; y <= pc::gr_max_y(); ++y)
            for (int x = 0; x <= pc::gr_max_x(); ++x) n += pc::gr_get_pixel(x, y) == colour;
        return n;
    };
    EXPECT_GT(count_colour(11), 50);   // "Reading STARFILE. (Rev 6.0)"
    EXPECT_GT(count_colour(10), 50);   // the comet and object counts
}

void load_version(float version) {
    const std::string path = small_star_file("version", version);
    int16_t count = 0;
    load_test_catalogue(scratch_file("no-comets").c_str(), path.c_str(), count,
                   true, NO_MAGNITUDE_LIMIT, 32767);
}

TEST(LoadStarFileDeathTest, IncompatibleVersionsEndWithCode999) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // -999 is seen by the system as 25.
    EXPECT_EXIT(end_process_with_run([] { load_version(5.9f); }), ::testing::ExitedWithCode(25),
                "version NOT compatible with this version\nYour version:5.90  You need:6.00\n");
    EXPECT_EXIT(end_process_with_run([] { load_version(1000.5f); }), ::testing::ExitedWithCode(25), "Your version:1000.50");
    EXPECT_EXIT(end_process_with_run([] { load_version(std::nanf("")); }), ::testing::ExitedWithCode(25), "NOT compatible");
    const std::string stub = write_file("stub", std::string("\0\0", 2));
    EXPECT_EXIT(end_process_with_run([&] {
                    int16_t count;
                    load_test_catalogue("", stub.c_str(), count, true,
                                   NO_MAGNITUDE_LIMIT, 10);
                }),
        ::testing::ExitedWithCode(25), "Your version:0.00");
}

TEST(LoadStarFile, AcceptsTheVersionBounds) {
    VgaScreen screen;
    for (float version : {6.0f, 1000.0f}) {
        Loaded l = load(small_star_file("bounds", version));
        EXPECT_EQ(l.count, static_cast<int16_t>(std::size(MAGNITUDES))) << version;
    }
}

TEST(ReadStarRecord, ReadsTheRecordOfAnIndexBack) {
    std::string bytes = version_bytes(6.0f) + star_record(6.7525, -16.72, -1.46, "Canis Major",
                                                          "Sirius", "SS", "A0");
    // Texts that fill their fields without a NUL are cut at the field's end.
    std::string full = star_record(18.6155, 38.78, 0.03, "Lyra", "Vega", "SS", "A0");
    std::memset(&full[6], 'C', 17);
    std::memset(&full[23], 'N', 20);
    std::memset(&full[44], 'T', 3);
    std::memset(&full[47], 'S', 3);
    test_catalogue().star_file_path = write_file("records", bytes + full);

    StarFileRecord r{};
    ASSERT_EQ(read_star_record(test_catalogue().star_file_path, 0, r), 0);
    EXPECT_STREQ(r.name, "Sirius");
    EXPECT_STREQ(r.constellation, "Canis Major");
    EXPECT_STREQ(r.object_type, "SS");
    EXPECT_STREQ(r.spectral_type, "A0");
    EXPECT_EQ(r.ra_code, 13505);
    EXPECT_EQ(r.dec_code, -1672);
    EXPECT_EQ(r.magnitude_code, 0);

    ASSERT_EQ(read_star_record(test_catalogue().star_file_path, 1, r), 0);
    EXPECT_EQ(std::string(r.constellation), std::string(16, 'C'));
    EXPECT_EQ(std::string(r.name), std::string(19, 'N'));
    EXPECT_STREQ(r.object_type, "TT");
    EXPECT_STREQ(r.spectral_type, "SS");

    uint8_t raw[STAR_RECORD_SIZE];
    ASSERT_EQ(read_star_record(test_catalogue().star_file_path, 1, raw), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(raw), sizeof raw), full);

    EXPECT_EQ(read_star_record(test_catalogue().star_file_path, 2, r), -1);    // past the end
    EXPECT_EQ(read_star_record(test_catalogue().star_file_path, -1, r), -1);
    test_catalogue().star_file_path = scratch_file("nowhere/starfile");
    EXPECT_EQ(read_star_record(test_catalogue().star_file_path, 0, r), -1);
}

TEST(ClassifyStars, CutoffsSortStarsIntoClasses) {
    // magnitude code, class with cutoffs 1.75, 3.1, 4.2
    const int cases[][2] = {{0, 11},  {32, 11},  {33, 12},  {45, 12}, {46, 13},
                            {56, 13}, {57, 14}, {255, 14}};
    std::vector<StarRecord> nodes(std::size(cases) + 1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].next = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
        nodes[i].screen_x = 123;
        nodes[i].star_class = 0;
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        nodes[i + 1].magnitude_code = static_cast<uint8_t>(cases[i][0]);

    classify_stars(&nodes[0], 1.75, 3.1, 4.2, 1);
    EXPECT_EQ(nodes[0].star_class, 0);   // the head is left alone
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(nodes[i + 1].star_class, cases[i][1]) << "magnitude code " << cases[i][0];
        EXPECT_EQ(nodes[i + 1].screen_x, -1);
    }
    // Exactly on a cutoff belongs to the dimmer class.
    nodes[1].magnitude_code = 32;   // 1.74
    classify_stars(&nodes[0], 1.74 + 1e-9, 3.1, 4.2, 1);
    EXPECT_EQ(nodes[1].star_class, 11);
    classify_stars(&nodes[0], star_magnitude(32), 3.1, 4.2, 1);
    EXPECT_EQ(nodes[1].star_class, 12);

    classify_stars(&nodes[0], 1.75, 3.1, 4.2, 0);
    for (size_t i = 1; i < nodes.size(); ++i) EXPECT_EQ(nodes[i].star_class, 14);
}

}  // namespace
