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
#include "shell/catalogue_loading.h"
#include "shell/error_screens.h"
#include "sky/graphics_layer.h"
#include "support/star_records.h"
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

inline std::vector<StarRecord*> nodes_of(StarList* head) {
    std::vector<StarRecord*> nodes;
    for (StarRecord* s = head ? head->next : nullptr; s; s = s->next) nodes.push_back(s);
    return nodes;
}

inline std::string trace_text() {
    std::ifstream in(scratch_file("trace"));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
