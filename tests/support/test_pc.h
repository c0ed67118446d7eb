// The one fixture of the unit tests: the emulated PC started headless once
// for a test program, the run-wide state a test may change saved and put
// back, and a graphics screen open for the length of one test.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "ephemeris/classical_ephemeris.h"
#include "shell/catalogue_loading.h"
#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "platform/input.h"
#include "sky/graphics_layer.h"
#include "support/headless_pc.h"

#include <cstring>

// The scratch folder of the started PC: input script, trace, screen dumps.
inline std::string& headless_folder() {
    static std::string folder;
    return folder;
}

// Starts the PC with `script` before the first test (then runs `then`, if
// given) and removes the scratch folder after the last.
class HeadlessPcEnvironment : public ::testing::Environment {
public:
    explicit HeadlessPcEnvironment(std::string script, void (*then)() = nullptr)
        : script_(std::move(script)), then_(then) {}
    void SetUp() override {
        headless_folder() = start_headless_pc(script_);
        if (then_) then_();
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(headless_folder(), ignored);
    }

private:
    std::string script_;
    void (*then_)();
};

// Registers the environment; one test program registers one.
inline ::testing::Environment* add_headless_pc(const std::string& script,
                                               void (*then)() = nullptr) {
    return ::testing::AddGlobalTestEnvironment(new HeadlessPcEnvironment(script, then));
}

// The catalogue the tests of a program hand to displays, pick mode and find
// (what the program loads at start-up into its own).
inline Catalogue& test_catalogue() {
    static Catalogue catalogue;
    return catalogue;
}

// What the program does at start-up, into the test catalogue (comets checked
// on the classical ephemeris): returns the star list's head and its count.
inline StarList* load_test_catalogue(const char* comet_path, const char* star_path,
                                     int16_t& star_count, bool quick_start,
                                     double magnitude_limit, int16_t count_limit) {
    static const ClassicalEphemeris classical;
    load_catalogue(classical, comet_path, star_path, quick_start, magnitude_limit, count_limit,
                   test_catalogue());
    star_count = test_catalogue().stars_loaded;
    return test_catalogue().star_list;
}

// The test catalogue as the test found it, put back when it ends.
struct SavedGlobals {
    Catalogue saved = test_catalogue();
    ~SavedGlobals() { test_catalogue() = saved; }
};

// A graphics screen of the forced display (VGA unless told; svga_mode for
// the SuperVGA drivers) open for one test, with no keys waiting at its start
// or left at its end.
struct TestScreen {
    SavedGlobals saved;
    GraphicsContext graphics;   // the screen's, as the program keeps it
    bool ok = false;
    explicit TestScreen(ForcedDisplay display = ForcedDisplay::VGA, int svga_mode = 0) {
        ok = register_graphics_drivers(graphics, {display, static_cast<int16_t>(svga_mode)}) == 0 &&
             open_graphics(graphics) == 0;
        pc::clear_keys();
    }
    ~TestScreen() {
        if (ok) close_graphics();
        pc::clear_keys();
    }
};

// A periodic comet on Halley's orbit under `name`, not drawn yet.
inline CometRecord periodic_test_comet(const char* name) {
    CometRecord c{};
    c.comet_kind = 16;
    c.perihelion_date = 1986.11;
    c.perihelion_longitude = 170.0;
    c.node_longitude = 58.0;
    c.period_years = 76.0;
    c.semi_major_axis = 17.9;
    c.eccentricity = 0.967;
    c.inclination = 162.0;
    std::strncpy(c.comet_name, name, sizeof c.comet_name - 1);
    c.screen_x = c.screen_y = -1;
    return c;
}
