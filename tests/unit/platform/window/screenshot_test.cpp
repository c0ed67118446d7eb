// Where the screenshot key writes and how its files are named.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/screenshot.h"
#include "support/scratch_dir.h"

namespace {

std::string temp_folder() { return make_scratch_dir("telura-shots") + "/"; }

}  // namespace

TEST(ScreenshotName, DateAndTimeThenACountForRepeats) {
    pc::WallClock t{2026, 3, 7, 9, 5, 2};
    EXPECT_EQ(pc::screenshot_file_name(t, 1), "telura-20260307-090502.png");
    EXPECT_EQ(pc::screenshot_file_name(t, 2), "telura-20260307-090502-2.png");
    EXPECT_EQ(pc::screenshot_file_name(pc::WallClock{1999, 12, 31, 23, 59, 59}, 12),
              "telura-19991231-235959-12.png");
}

TEST(ScreenshotName, NeverOverwritesAnEarlierPicture) {
    std::string folder = temp_folder();
    ASSERT_FALSE(folder.empty());
    pc::WallClock t{2026, 3, 7, 9, 5, 2};
    // Someone else's file of that name is kept.
    FILE* f = std::fopen((folder + "telura-20260307-090502.png").c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("keep", f);
    std::fclose(f);
    std::string why;
    EXPECT_EQ(pc::claim_screenshot_path(folder, t, why), folder + "telura-20260307-090502-2.png");
    EXPECT_EQ(pc::claim_screenshot_path(folder, t, why), folder + "telura-20260307-090502-3.png");
    struct stat st {};
    ASSERT_EQ(stat((folder + "telura-20260307-090502.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4);

    EXPECT_EQ(pc::claim_screenshot_path(folder + "missing/", t, why), "");
    EXPECT_NE(why.find("missing"), std::string::npos);
    std::system(("rm -rf " + folder).c_str());
}

TEST(ScreenshotFolder, ScreensVariableThenPicturesThenHome) {
    std::string pictures = temp_folder();
    ASSERT_FALSE(pictures.empty());
    std::string bare = pictures.substr(0, pictures.size() - 1);
    struct Case { const char* screens; std::string pictures; const char* home; std::string folder; } cases[] = {
        {"/data/shots", bare, "/home/u", "/data/shots/"},
        {"", bare, "/home/u", pictures},
        {nullptr, bare, "/home/u", pictures},
        {nullptr, bare + "/gone", "/home/u", "/home/u/"},   // a pictures folder that is not there
        {nullptr, "", "/home/u/", "/home/u/"},
        {nullptr, "", nullptr, "./"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pc::choose_screenshot_folder(c.screens, c.pictures, c.home), c.folder)
            << (c.screens ? c.screens : "null") << " " << c.pictures;
    rmdir(bare.c_str());
}
