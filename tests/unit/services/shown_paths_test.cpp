// Paths as the panels show them: code page 437 bytes, shortened from the left.
#include <gtest/gtest.h>

#include "platform/user_folders.h"
#include "services/shown_paths.h"

namespace {

struct Case {
    const char* path;
    int columns;
    const char* shown;      // code page 437 bytes
};

TEST(ShownPath, ShortensFromTheLeftKeepingTheFileAndItsFolder) {
    const Case cases[] = {
        {"/home/ann/.config/telura/DEFAULT.mnu", 40, "/home/ann/.config/telura/DEFAULT.mnu"},
        {"/home/ann/.config/telura/DEFAULT.mnu", 36, "/home/ann/.config/telura/DEFAULT.mnu"},
        // Whole folders go first, as many as must.
        {"/home/ann/.config/telura/DEFAULT.mnu", 35, ".../ann/.config/telura/DEFAULT.mnu"},
        {"/home/ann/.config/telura/DEFAULT.mnu", 30, ".../.config/telura/DEFAULT.mnu"},
        {"/home/ann/.config/telura/DEFAULT.mnu", 22, ".../telura/DEFAULT.mnu"},
        // Too narrow even for the folder: its start is cut, the file stays.
        {"/home/ann/.config/telura/DEFAULT.mnu", 18, "...ura/DEFAULT.mnu"},
        {"/home/ann/.config/telura/DEFAULT.mnu", 8, "...T.mnu"},
        {"somewhere/DEFAULT.mnu", 16, "...e/DEFAULT.mnu"},
        {"abc", 2, "bc"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_path(c.path, c.columns), c.shown) << c.path << " in " << c.columns;
}

TEST(ShownPath, WritesUtf8AsTheNearestCodePageCharacters) {
    const Case cases[] = {
        {"/home/zoë/Téléchargements/a.mnu", 80, "/home/zo\x89/T\x82l\x82" "chargements/a.mnu"},
        {"/home/Документы/a.mnu", 80, "/home/" "?????????" "/a.mnu"},       // one '?' a character
        {"/tmp/\xff\xfe/a.mnu", 80, "/tmp/" "??" "/a.mnu"},                  // bytes that are no UTF-8
        {"/tmp/a\nb\x7f/c.mnu", 80, "/tmp/a?b?/c.mnu"},                // controls never act
        {"/tmp/\xe2\x99\xaa/c.mnu", 80, "/tmp/?/c.mnu"},               // the code page's picture of a control
        // Shortened by what is shown, not by the bytes of the name.
        {"/home/Документы/Téléchargements/a.mnu", 25, ".../T\x82l\x82" "chargements/a.mnu"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_path(c.path, c.columns), c.shown) << c.path;
}

TEST(HomeShortened, WritesTheHomeFolderAsTilde) {
    EXPECT_EQ(pc::home_shortened("/home/ann/Pictures/a.png", "/home/ann"), "~/Pictures/a.png");
    EXPECT_EQ(pc::home_shortened("/home/ann/Pictures/a.png", "/home/ann/"), "~/Pictures/a.png");
    EXPECT_EQ(pc::home_shortened("/home/ann", "/home/ann"), "~");
    EXPECT_EQ(pc::home_shortened("/home/anna/a.png", "/home/ann"), "/home/anna/a.png");
    EXPECT_EQ(pc::home_shortened("/srv/a.png", "/"), "/srv/a.png");
    EXPECT_EQ(pc::home_shortened("/srv/a.png", nullptr), "/srv/a.png");
}

}  // namespace
