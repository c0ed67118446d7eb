#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/console_services.h"
#include "shell/data_folders.h"
#include "shell/program.h"

namespace {

TEST(Console, CenterColumn) {
    struct Case { int left, right, length, column; };
    const Case cases[] = {
        {2, 79, 11, 36},   // "T E L U R A" on the main menu
        {2, 79, 21, 31},   // "Planetarium Simulator"
        {1, 80, 46, 19},   // the Ctrl-Break message
        {5, 75, 60, 11},   // the display list rows
        {1, 80, 0, 42},
        {1, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right << " length " << c.length);
        EXPECT_EQ(center_column(c.left, c.right, c.length), c.column);
    }
}

TEST(Console, MenuKeysOfChords) {
    const int in[] = {1, 2, 3, 4, 5, 6, 7, 'a', 27, 0};
    const int out[] = {9, 13, 27, 4, 5, 6, 7, 'a', 27, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(menu_key_of(in[i]), out[i]) << in[i];
}

TEST(ProgramDir, OnlyTheVariableNamedTeluraCounts) {
    // Without TELURA: the current folder when it holds a star file, else the
    // checkout's catalogue of a program in the build tree.
    std::string cwd = std::filesystem::current_path().string();
    cwd += cwd == "/" ? "" : "/";
    const std::string own = holds_star_file(cwd) ? cwd : std::string(TELURA_SOURCE_DIR) + "/data/";
    struct Case { std::vector<const char*> env; std::string dir; };
    const std::vector<Case> cases = {
        {{"HOME=/home/a", "TELURA=/sky"}, "/sky/"},
        {{"TELURA=/sky/"}, "/sky/"},
        {{"TELURA_VIDEO=headless", "TELURA=/data/stars"}, "/data/stars/"},
        {{"TELURA_VIDEO=headless", "TELURAX=/x"}, own},
        {{}, own},
        {{"TELURA="}, "/"},
    };
    for (const Case& c : cases) {
        std::vector<char*> env;
        for (const char* e : c.env) env.push_back(const_cast<char*>(e));
        env.push_back(nullptr);
        std::string dir = "stale";
        find_program_dir(env.data(), dir);
        EXPECT_EQ(dir, c.dir);
    }
}

}  // namespace
