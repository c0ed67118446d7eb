// Shared by the catalogue tests: the emulated PC started headless once with
// the program's error handlers, the VGA screen open while the start-up
// loading draws its progress lines, and small star and comet files written
// into a scratch folder.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "catalogue/star_file.h"
#include "platform/pc_system.h"
#include "services/menu_setup.h"
#include "shell/catalogue_loading.h"
#include "shell/error_screens.h"
#include "sky/graphics_layer.h"
#include "support/test_pc.h"

// Registered once for the whole test program, whichever file includes this;
// the program's error handlers are installed as start-up does: faults end the run.
inline ::testing::Environment* const catalogue_environment =
    add_headless_pc("# no input\n", install_error_handlers);

using VgaScreen = TestScreen;

inline std::string scratch_file(const std::string& name) { return headless_folder() + "/" + name; }

inline std::string write_file(const std::string& name, const std::string& bytes) {
    const std::string path = scratch_file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// A 50-byte record as the star file holds it.
inline std::string star_record(double ra_hours, double dec_degrees, double magnitude,
                               const char* constellation = "Orion", const char* name = "Test",
                               const char* type = "SS", const char* spectral = "G2") {
    uint8_t r[STAR_RECORD_SIZE] = {};
    const auto ra = static_cast<uint16_t>(ra_hours * 2000.0 + 0.5);
    const auto dec = static_cast<int16_t>(dec_degrees * 100.0 + (dec_degrees < 0 ? -0.5 : 0.5));
    r[2] = ra & 0xFF, r[3] = ra >> 8;
    r[4] = static_cast<uint16_t>(dec) & 0xFF, r[5] = static_cast<uint16_t>(dec) >> 8;
    std::strncpy(reinterpret_cast<char*>(r + 6), constellation, 16);
    std::strncpy(reinterpret_cast<char*>(r + 23), name, 19);
    r[43] = static_cast<uint8_t>((magnitude + 1.46) * 10.0 + 0.5);
    // Two-character fields with no terminator: copy what fits.
    std::memcpy(r + 44, type, std::min<size_t>(std::strlen(type), 2));
    std::memcpy(r + 47, spectral, std::min<size_t>(std::strlen(spectral), 2));
    return std::string(reinterpret_cast<char*>(r), sizeof r);
}

inline std::string version_bytes(float version) {
    char b[4];
    std::memcpy(b, &version, 4);   // the test machine is little-endian, as the file
    return std::string(b, 4);
}

inline std::vector<StarRecord*> nodes_of(StarList* head) {
    std::vector<StarRecord*> nodes;
    for (StarRecord* s = head ? head->next : nullptr; s; s = s->next) nodes.push_back(s);
    return nodes;
}

inline std::string trace_text() {
    std::ifstream in(scratch_file("trace"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
