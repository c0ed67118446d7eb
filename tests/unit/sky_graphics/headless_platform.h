// Starts the emulated PC headless once for a test program, with an empty
// input script; screens dumped on closing graphics go to TELURA_TEST_SCREENS
// when that is set (to look at them), else to a scratch folder.
#pragma once
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/headless_pc.h"

class HeadlessPlatform : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = start_headless_pc("# no input\n");
    }
    void TearDown() override {
        std::remove((folder_ + "/script.txt").c_str());
        std::remove((folder_ + "/trace").c_str());
        rmdir(folder_.c_str());
    }

private:
    std::string folder_;
};
