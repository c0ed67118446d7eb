// The emulated PC started headless once for the test program, and a VGA
// graphics screen opened for one test.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/pc_system.h"
#include "services/menu_setup.h"
#include "sky/graphics_layer.h"
#include "support/headless_pc.h"

class HeadlessPc : public ::testing::Environment {
public:
    void SetUp() override {
        start_headless_pc("# no input\n");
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
