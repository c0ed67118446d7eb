// Starts the emulated PC headless once for a test program, with an empty
// input script; screens dumped on closing graphics go to TELURA_TEST_SCREENS
// when that is set (to look at them), else to a scratch folder.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/pc_system.h"

class HeadlessPlatform : public ::testing::Environment {
public:
    void SetUp() override {
        char folder[] = "/tmp/telura-sky-XXXXXX";
        std::string dir = mkdtemp(folder);
        std::ofstream(dir + "/script.txt") << "# no input\n";
        const char* keep = std::getenv("TELURA_TEST_SCREENS");
        setenv("TELURA_VIDEO", "headless", 1);
        setenv("TELURA_INPUT", (dir + "/script.txt").c_str(), 1);
        setenv("TELURA_SCREENS", keep ? keep : dir.c_str(), 1);
        setenv("TELURA_CLOCK", "1992-07-04 20:30:00", 1);
        setenv("TELURA_TRACE", (dir + "/trace").c_str(), 1);
        if (keep) setenv("TELURA_DUMP_CLOSE", "screen", 1);
        pc::start();
        folder_ = dir;
    }
    void TearDown() override {
        std::remove((folder_ + "/script.txt").c_str());
        std::remove((folder_ + "/trace").c_str());
        rmdir(folder_.c_str());
    }

private:
    std::string folder_;
};
