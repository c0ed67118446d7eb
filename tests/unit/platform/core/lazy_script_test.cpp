// The input script runs lazily as the program asks for input: dump, clock
// and at act at once, an input line stops, frames and wait hold the script
// back, a used-up script ends the run with status 3.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/pc_system.h"
#include "platform/trace.h"
#include "script_fixture.h"
#include "support/headless_pc.h"
#include "support/scratch_dir.h"

namespace {

TEST(LazyScript, InputLinesStopAndKeysComeInOrder) {
    fresh_pc("key a up\ntype xy\n");
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_EQ(pc::getch(), 72);
    EXPECT_EQ(pc::getch(), 'x');                // the next line runs when the keys are used
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'y');
}

TEST(LazyScript, ClockAndAtActAtOnce) {
    fresh_pc("clock 1999-12-31 23:59:59\nat 80 40\nkey q\nclock 2001-01-01 00:00:00\nkey r\n");
    EXPECT_TRUE(pc::kbhit());
    pc::WallClock c = pc::wall_clock();
    EXPECT_EQ(c.year, 1999);
    EXPECT_EQ(c.second, 59);
    int x, y;
    pc::mouse_position(x, y);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(pc::getch(), 'q');
    EXPECT_EQ(pc::wall_clock().year, 1999);     // the next clock line has not run yet
    EXPECT_EQ(pc::getch(), 'r');
    EXPECT_EQ(pc::wall_clock().year, 2001);
}

TEST(LazyScript, FramesHoldTheScriptUntilFramesEndOrTheProgramWaits) {
    fresh_pc("frames 3\nkey a\nframes 100\nkey b\n");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pc::kbhit()) << "frame " << i;
        pc::frame_end();
    }
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_FALSE(pc::kbhit());
    pc::frame_end();
    EXPECT_FALSE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'b');                // a wait releases the rest of the frames
}

TEST(LazyScript, WaitHoldsTheScriptUntilTheProgramWaits) {
    fresh_pc("wait\nkey a\nwait\nkey b\n");
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(pc::kbhit());
        pc::frame_end();
    }
    pc::idle();
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_FALSE(pc::kbhit());
    pc::wait_ms(10);                            // a waiting pause is a wait too
    EXPECT_EQ(pc::getch(), 'b');
}

// A display leaves out tests between stars only while they could find
// nothing: never with input pending or lines due to run.
TEST(LazyScript, TestsLeftOutOnlyWhileFramesOrWaitHoldTheScript) {
    fresh_pc("frames 2\nkey up\nchord LC\nwait\nkey b\n");
    EXPECT_EQ(pc::input_tests_to_leave_out(), 0) << "frames line not run yet";
    EXPECT_FALSE(pc::kbhit());
    EXPECT_GT(pc::input_tests_to_leave_out(), 1000000) << "held by frames 2";
    pc::frame_end();
    EXPECT_GT(pc::input_tests_to_leave_out(), 1000000) << "one frame still to pass";
    pc::frame_end();
    EXPECT_EQ(pc::input_tests_to_leave_out(), 0) << "the key line is due";
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_EQ(pc::input_tests_to_leave_out(), 0) << "scan code of the extended key pending";
    EXPECT_EQ(pc::getch(), 72);
    EXPECT_FALSE(pc::kbhit());                  // runs the chord line
    EXPECT_EQ(pc::input_tests_to_leave_out(), 0) << "chord pending";
    int count, x, y;
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 1);
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 0);   // asked again: released
    EXPECT_FALSE(pc::kbhit());                  // runs the wait line
    EXPECT_GT(pc::input_tests_to_leave_out(), 1000000) << "held by wait";
    pc::frame_end();
    EXPECT_GT(pc::input_tests_to_leave_out(), 1000000) << "a frame end does not release a wait";
    pc::idle();
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::input_tests_to_leave_out(), 0);
    EXPECT_EQ(pc::getch(), 'b');
}

TEST(LazyScript, DelaysMoveTheMonotonicClockWithoutSleeping) {
    fresh_pc();
    double before = pc::monotonic_seconds();
    pc::delay_ms(60000);
    double after = pc::monotonic_seconds();
    EXPECT_GE(after - before, 60.0);
    EXPECT_LT(after - before, 61.0);
}

int breaks = 0;
void count_break() { ++breaks; }

TEST(LazyScript, BreakCallsTheHandlerFromTheAsk) {
    fresh_pc("key a\nbreak\nkey b\n");
    breaks = 0;
    pc::set_break_handler(count_break);
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(breaks, 0);
    EXPECT_FALSE(pc::kbhit());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(pc::getch(), 'b');
    pc::set_break_handler(nullptr);
}

TEST(LazyScriptDeathTest, AUsedUpScriptEndsTheRunWithStatus3) {
    const std::string dir = make_scratch_dir("telura-lazy");
    std::string trace_path = dir + "/trace";
    EXPECT_EXIT(end_process_with_run([&] {
                    std::string why;
                    pc::open_trace(trace_path, why);
                    fresh_pc("key a\n");
                    pc::getch();
                    pc::kbhit();                // a test with nothing left ends the run too
                }),
                ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(file_contents(trace_path), "script exhausted\nexit 3\n");
    std::remove(trace_path.c_str());
    rmdir(dir.c_str());
}

}  // namespace
