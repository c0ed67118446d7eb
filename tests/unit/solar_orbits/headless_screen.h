// The emulated PC started headless once for the test program, and a VGA
// graphics screen opened for one test.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/pc_system.h"
#include "shell/menu_setup.h"
#include "sky/graphics_layer.h"

class HeadlessPc : public ::testing::Environment {
public:
    void SetUp() override {
        char folder[] = "/tmp/telura-orbits-XXXXXX";
        const std::string dir = mkdtemp(folder);
        std::ofstream(dir + "/script.txt") << "# no input\n";
        setenv("TELURA_VIDEO", "headless", 1);
        setenv("TELURA_INPUT", (dir + "/script.txt").c_str(), 1);
        setenv("TELURA_SCREENS", dir.c_str(), 1);
        setenv("TELURA_CLOCK", "1992-07-04 20:30:00", 1);
        setenv("TELURA_TRACE", (dir + "/trace").c_str(), 1);
        pc::start();
    }
};

struct VgaScreen {
    MenuSetup saved = setup;
    bool ok = false;
    VgaScreen() {
        setup.forced_display = ForcedDisplay::VGA;
        ok = register_graphics_drivers() == 0 && open_graphics() == 0;
    }
    ~VgaScreen() {
        if (ok) close_graphics();
        setup = saved;
    }
};
