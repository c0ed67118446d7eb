// Starts the emulated PC headless for a unit test program: a scratch folder
// under $TMPDIR holds the input script, the trace and the screen dumps, and
// the wall clock stands at 4 July 1992 20:30:00. With TELURA_TEST_SCREENS set the
// dumps go there instead and each graphics screen is dumped as it closes.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/pc_system.h"
#include "shell/environment.h"
#include "support/scratch_dir.h"

// Inside a death test: runs `body` and ends the process as the program's
// entry point ends a run, with the status of the end it raises.
template <class Body>
[[noreturn]] void end_process_with_run(Body body) {
    try {
        body();
    } catch (const pc::RunEnd& end) {
        std::fflush(nullptr);
        ScratchFolders::of_this_program().remove();
        std::_Exit(end.status);
    }
    std::fflush(nullptr);
    ScratchFolders::of_this_program().remove();
    std::_Exit(100);   // the run did not end
}

// Returns the scratch folder.
inline std::string start_headless_pc(const std::string& script) {
    const std::string dir = make_scratch_dir("telura-test");
    std::ofstream(dir + "/script.txt") << script;
    const char* keep = std::getenv("TELURA_TEST_SCREENS");
    setenv("TELURA_VIDEO", "headless", 1);
    setenv("TELURA_INPUT", (dir + "/script.txt").c_str(), 1);
    setenv("TELURA_SCREENS", keep ? keep : dir.c_str(), 1);
    setenv("TELURA_TRACE", (dir + "/trace").c_str(), 1);
    setenv("TELURA_CLOCK", "1992-07-04 20:30:00", 1);
    if (keep) setenv("TELURA_DUMP_CLOSE", "screen", 1);
    std::string why;
    if (!start_pc_from_environment(why)) {
        std::fprintf(stderr, "the test's PC cannot start: %s\n", why.c_str());
        std::_Exit(1);
    }
    return dir;
}
