// Common to the find tests: the emulated PC started headless once with an
// input script that gives no input (keys are pushed into the keyboard buffer
// before the code under test reads them), a VGA screen per test, and small
// star files, star lists and comet lists. With TELURA_TEST_SCREENS set, each
// screen is dumped there when it closes.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "platform/input.h"
#include "platform/pc_system.h"
#include "sky/graphics_layer.h"
#include "support/star_records.h"
#include "support/test_pc.h"

// Key tests never end the script; a wait with no key pushed does.
inline ::testing::Environment* const find_environment = add_headless_pc("frames 2000000000\n");

inline std::string& find_scratch() { return headless_folder(); }

using FindScreen = TestScreen;

inline void type_keys(const std::string& keys) {
    for (unsigned char c : keys) pc::push_key(c);
}

inline int beeps_so_far() {
    std::ifstream in(find_scratch() + "/trace");
    int n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("beep", 0) == 0) ++n;
    return n;
}

struct FixtureStar {
    double ra, dec, magnitude;
    const char* constellation;
    const char* name;
};

// Writes a star file of these records and points test_catalogue().star_file_path at it.
inline void write_star_file(const std::vector<FixtureStar>& stars, const std::string& tail = "") {
    std::string bytes = version_bytes(6.5f);
    for (const FixtureStar& s : stars)
        bytes += star_record(s.ra, s.dec, s.magnitude, s.constellation, s.name, "SS", "");
    bytes += tail;
    test_catalogue().star_file_path = find_scratch() + "/starfile";
    std::ofstream(test_catalogue().star_file_path, std::ios::binary) << bytes;
}

// A star list holding the given record numbers.
struct FixtureList {
    StarRecord head{};
    std::vector<StarRecord> nodes;
    explicit FixtureList(const std::vector<int16_t>& records) : nodes(records.size()) {
        StarRecord* last = &head;
        for (size_t i = 0; i < records.size(); ++i) {
            nodes[i] = StarRecord{};
            nodes[i].record_index = records[i];
            nodes[i].screen_x = nodes[i].screen_y = -1;
            last->next = &nodes[i];
            last = &nodes[i];
        }
        last->next = nullptr;
        test_catalogue().star_list = &head;
    }
};

// A comet list of periodic comets with these names.
struct FixtureComets {
    std::vector<CometRecord> comets;
    explicit FixtureComets(const std::vector<const char*>& names) : comets(names.size()) {
        for (size_t i = 0; i < names.size(); ++i) {
            CometRecord& c = comets[i];
            c = periodic_test_comet(names[i]);
            c.next = i + 1 < names.size() ? &comets[i + 1] : nullptr;
        }
        test_catalogue().comet_list = comets.empty() ? nullptr : &comets[0];
    }
};
