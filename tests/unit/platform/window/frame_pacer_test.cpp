// The pace of a running display, on a fake clock whose event wait sleeps
// exactly as long as asked unless input is due to arrive.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_pacer.h"

namespace {

class FakeHost : public pc::PacingHost {
public:
    double clock = 0.0;
    std::vector<double> inputs;     // when keys arrive
    std::vector<double> delivered;
    int waits = 0;
    double now() override { return clock; }
    bool wait_for_input(double seconds) override {
        ++waits;
        double end = clock + seconds;
        for (double at : inputs)
            if (at >= clock && at < end) {
                clock = at;
                delivered.push_back(at);
                inputs.erase(inputs.begin());
                return true;
            }
        clock = end;
        return false;
    }
};

// Runs `frames` frames of `work` seconds each; returns when each frame ended.
std::vector<double> run(pc::FramePacer& pacer, FakeHost& host, int frames, double work) {
    std::vector<double> ends;
    for (int i = 0; i < frames; ++i) {
        host.clock += work;
        pacer.frame_end(host);
        ends.push_back(host.clock);
    }
    return ends;
}

}  // namespace

TEST(FramePacer, ReleasesFramesAtTheSetRate) {
    for (int rate : {20, 60, 144}) {
        pc::FramePacer pacer;
        pacer.set_rate(rate);
        FakeHost host;
        std::vector<double> ends = run(pacer, host, 2 * rate + 1, 0.2 / rate);
        // The first frame starts the count; then one frame a period, however
        // long the frame's own work took.
        EXPECT_NEAR(ends.back() - ends.front(), 2.0, 1e-9) << rate;
        for (size_t i = 1; i < ends.size(); ++i) EXPECT_NEAR(ends[i] - ends[i - 1], 1.0 / rate, 1e-9);
    }
}

TEST(FramePacer, SlowFramesAreNotDelayedFurtherNorHurriedAfterwards) {
    pc::FramePacer pacer;
    pacer.set_rate(50);                     // 20 ms a frame
    FakeHost host;
    run(pacer, host, 3, 0.001);
    double before = host.clock;
    host.clock += 0.1;                      // one frame of 100 ms
    pacer.frame_end(host);
    EXPECT_DOUBLE_EQ(host.clock, before + 0.1) << "a late frame ends at once";
    std::vector<double> ends = run(pacer, host, 3, 0.001);
    EXPECT_NEAR(ends[0] - (before + 0.1), 0.02, 1e-9) << "no burst of frames to catch up";
    EXPECT_NEAR(ends[2] - ends[1], 0.02, 1e-9);
}

TEST(FramePacer, InputDuringTheSleepWakesItAndIsDelivered) {
    pc::FramePacer pacer;
    pacer.set_rate(20);                     // 50 ms a frame
    FakeHost host;
    run(pacer, host, 2, 0.001);             // frame ends at 0.001 and 0.051
    host.inputs = {0.07};
    run(pacer, host, 1, 0.001);
    ASSERT_EQ(host.delivered.size(), 1u);
    EXPECT_DOUBLE_EQ(host.clock, 0.07) << "the frame ends when the key comes, not at 0.101";
    // The rhythm goes on from where it was.
    run(pacer, host, 1, 0.001);
    EXPECT_NEAR(host.clock, 0.151, 1e-9);
}

TEST(FramePacer, RateZeroNeverSleeps) {
    pc::FramePacer pacer;
    pacer.set_rate(0);
    FakeHost host;
    std::vector<double> ends = run(pacer, host, 100, 0.0001);
    EXPECT_EQ(host.waits, 0);
    EXPECT_NEAR(ends.back(), 0.01, 1e-9);
}

