// How the run ends: exit_program raises the end through the handler the
// program installs (five beeps for a failure, then the status to the system),
// and ends the run with the status alone when no handler is installed or the
// one installed returns.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/pc_system.h"
#include "platform/trace.h"
#include "services/program_exit.h"
#include "shell/error_screens.h"
#include "support/headless_pc.h"
#include "support/scratch_dir.h"

namespace {

void returns(int) {}

TEST(ProgramExitDeathTest, EndsThroughTheInstalledHandler) {
    GTEST_FLAG_SET(death_test_style, "fast");   // the child writes the trace file made here
    struct Case { ProgramExitHandler handler; int code; int status; const char* trace; };
    const Case cases[] = {
        {end_run, -1, 255, "beep 5\nexit 255\n"},   // -1 is seen by the system as 255
        {end_run, -999, 25, "beep 5\nexit 25\n"},
        {end_run, 0, 0, "exit 0\n"},
        {nullptr, -1, 255, "exit 255\n"},
        {returns, -1, 255, "exit 255\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        const std::string dir = make_scratch_dir("telura-exit");
        const std::string trace_path = dir + "/trace";
        EXPECT_EXIT(end_process_with_run([&] {
                        std::string why;
                        if (!pc::open_trace(trace_path, why)) std::_Exit(100);
                        set_program_exit_handler(c.handler);
                        exit_program(c.code);
                    }),
                    ::testing::ExitedWithCode(c.status), "");
        EXPECT_EQ(file_contents(trace_path), c.trace);
        std::remove(trace_path.c_str());
        rmdir(dir.c_str());
    }
}

}  // namespace
