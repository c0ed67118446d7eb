// The environment read from its one table: each kind of value, the one line
// a bad value gives (the default is used then, except for a value the run
// cannot go on without) and only variables of exactly the table's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/environment.h"

namespace {

struct Case {
    const char* entry;
    bool (*holds)(const Environment&);
    const char* complaint;   // empty: none
    bool usable = true;
};

const Case CASES[] = {
    {"TELURA_FULLSCREEN=yes", [](const Environment& e) { return e.fullscreen; }, ""},
    {"TELURA_FULLSCREEN=On", [](const Environment& e) { return e.fullscreen; }, ""},
    {"TELURA_FULLSCREEN=true", [](const Environment& e) { return e.fullscreen; }, ""},
    {"TELURA_FULLSCREEN=0", [](const Environment& e) { return !e.fullscreen; }, ""},
    {"TELURA_FULLSCREEN=maybe", [](const Environment& e) { return !e.fullscreen; },
     "telura: TELURA_FULLSCREEN=maybe is not 1/0, yes/no, true/false or on/off; using off"},
    {"TELURA_SOUND=off", [](const Environment& e) { return !e.sound; }, ""},
    {"TELURA_SOUND=no", [](const Environment& e) { return !e.sound; }, ""},
    {"TELURA_MOUSE=none", [](const Environment& e) { return !e.mouse; }, ""},
    {"TELURA_MOUSE=two", [](const Environment& e) { return e.mouse; },
     "telura: TELURA_MOUSE=two is not 1/0, yes/no, true/false or on/off; using on"},
    {"TELURA_SCALE=fit", [](const Environment& e) { return e.scale == 0; }, ""},
    {"TELURA_SCALE=16", [](const Environment& e) { return e.scale == 16; }, ""},
    {"TELURA_SCALE=17", [](const Environment& e) { return e.scale == 0; },
     "telura: TELURA_SCALE=17 is not a whole number from 1 to 16, or fit; using fit"},
    {"TELURA_SCALE=2x", [](const Environment& e) { return e.scale == 0; },
     "telura: TELURA_SCALE=2x is not a whole number from 1 to 16, or fit; using fit"},
    {"TELURA_FPS=0", [](const Environment& e) { return e.fps == 0; }, ""},
    {"TELURA_FPS=1000", [](const Environment& e) { return e.fps == 1000; }, ""},
    {"TELURA_FPS=", [](const Environment& e) { return e.fps == -1; }, ""},   // empty: unset
    {"TELURA_FPS=-5", [](const Environment& e) { return e.fps == -1; },
     "telura: TELURA_FPS=-5 is not a whole number from 0 to 1000; using the display's refresh rate"},
    {"TELURA_FPS=2.5", [](const Environment& e) { return e.fps == -1; },
     "telura: TELURA_FPS=2.5 is not a whole number from 0 to 1000; using the display's refresh rate"},
    {"TELURA_PAPER=A4", [](const Environment& e) { return e.paper == "a4"; }, ""},
    {"TELURA_PAPER=legal", [](const Environment& e) { return e.paper.empty(); },
     "telura: TELURA_PAPER=legal is not letter or a4; using the system's paper"},
    {"TELURA_EPHEMERIS=precise", [](const Environment& e) { return e.ephemeris == "precise"; }, ""},
    {"XDG_CONFIG_HOME=conf", [](const Environment& e) { return e.config_home.empty(); },
     "telura: XDG_CONFIG_HOME=conf is not an absolute folder; using ~/.config"},
    {"TZ=", [](const Environment& e) { return e.zone && e.zone->empty(); }, ""},   // set empty: UTC
    {"TELURAX=/x", [](const Environment& e) { return !e.data_folder; }, ""},
    {"TELURA=", [](const Environment& e) { return e.data_folder && e.data_folder->empty(); }, ""},
    {"TELURA_CLOCK=1992-07-04 20:30:00", [](const Environment& e) { return e.clock == "1992-07-04 20:30:00"; },
     ""},
    // Values the run cannot go on without.
    {"TELURA_VIDEO=vga", [](const Environment&) { return true; },
     "telura: TELURA_VIDEO=vga is not sdl or headless; the run cannot go on without it", false},
    {"TELURA_CLOCK=1992-07-04 25:00:00", [](const Environment&) { return true; },
     "telura: TELURA_CLOCK='1992-07-04 25:00:00' is not a date and time YYYY-MM-DD HH:MM:SS; "
     "the run cannot go on without it",
     false},
    {"TELURA_DUMP_CLOSE=../up", [](const Environment&) { return true; },
     "telura: TELURA_DUMP_CLOSE=../up is not a plain file name prefix (letters, digits, _ - .); "
     "the run cannot go on without it",
     false},
};

TEST(Environment, ReadsEachKindAndReportsABadValueInOneLine) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.entry);
        char* envp[] = {const_cast<char*>(c.entry), nullptr};
        Environment environment;
        std::vector<std::string> complaints;
        EXPECT_EQ(read_environment(envp, environment, complaints), c.usable);
        EXPECT_TRUE(c.holds(environment));
        const std::vector<std::string> expected =
            *c.complaint ? std::vector<std::string>{c.complaint} : std::vector<std::string>{};
        EXPECT_EQ(complaints, expected);
    }
}

TEST(Environment, UnsetVariablesKeepTheDefaults) {
    char* envp[] = {nullptr};
    Environment environment;
    std::vector<std::string> complaints;
    EXPECT_TRUE(read_environment(envp, environment, complaints));
    EXPECT_TRUE(complaints.empty());
    EXPECT_EQ(environment.video, "");
    EXPECT_EQ(environment.fps, -1);
    EXPECT_TRUE(environment.sound && environment.mouse && !environment.fullscreen);
    EXPECT_EQ(environment.paper, "");                  // the system's
    EXPECT_EQ(environment.printer, "");                // the desktop's
    EXPECT_FALSE(environment.zone);
    EXPECT_FALSE(environment.data_folder);
}

}  // namespace
