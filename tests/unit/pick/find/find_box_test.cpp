// The find box: its text entry, the one-key answer and the confirmation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "find_fixture.h"
#include "pick/find_box.h"
#include "pick/info_panel.h"
#include "platform/graphics_device.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"

namespace {

// Screen pixels whatever viewport is current.
int screen_pixel(int x, int y) { return pc::screen().pixels[y * pc::screen().width + x]; }

struct Entry {
    std::string answer;
    int beeps;
};

Entry enter(const std::string& keys, int mode = 10, size_t size = 11) {
    type_keys(keys);
    char buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    const int before = beeps_so_far();
    InfoPanel box;
    show_find_box(box, "Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", mode, buffer,
                  size);
    close_find_box(box);
    for (size_t i = size; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], '#') << "written past the answer at " << i;
    EXPECT_FALSE(pc::key_pending()) << "keys left after the entry ended";
    return {buffer, beeps_so_far() - before};
}

TEST(FindBoxEntry, KeysOfTheEntry) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { const char* keys; const char* answer; int beeps; };
    const Case cases[] = {
        {"Moon\r", "moon", 0},                  // lowered as typed
        {"*12?\r", "*12?", 0},
        {"\r\bab\r", "ab", 2},                  // Enter and Backspace with nothing typed
        {"abc\b\bx\r", "ax", 0},
        {"a b-c.\r", "abc", 3},                 // anything else beeps
        {"abcdefghijkl\r", "abcdefghij", 2},    // an eleventh character beeps
        {"abcdefghij\bk\r", "abcdefghik", 0},
        {"abc\x1b", "", 0},                     // Esc gives up
    };
    for (const Case& c : cases) {
        const Entry e = enter(c.keys);
        EXPECT_EQ(e.answer, c.answer) << c.keys;
        EXPECT_EQ(e.beeps, c.beeps) << c.keys;
    }
}

TEST(FindBoxEntry, ExtendedKeysAreOneKeyAndStoreNothing) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    pc::push_key('a');
    pc::push_extended_key(75);   // left arrow: its scan code is the letter K
    pc::push_key('\r');
    const Entry e = enter("");
    EXPECT_EQ(e.answer, "a");
    EXPECT_EQ(e.beeps, 1);
}

TEST(FindBoxEntry, TheAnswerBufferBoundsTheEntry) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    const Entry e = enter("abcdefgh\r", 10, 4);
    EXPECT_EQ(e.answer, "abc");
    EXPECT_EQ(e.beeps, 5);
}

TEST(FindBox, ShowsTextsInAFrameAndPutsThePictureBack) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    pc::gr_put_pixel(20, 20, 4);
    InfoPanel box;
    show_find_box(box, "Searching ...", "Press ESC to abort", nullptr, 0, nullptr, 0);
    // Two texts: five rows of 2H, 8-pixel characters, width of the longest text + 4.
    const int width = (18 + 4) * 8, height = 2 * 5 * 8 + 4;
    int cyan = 0, white = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const int c = screen_pixel(x, y);
            const bool inside = x >= 5 && x <= 5 + width && y >= 5 && y <= 5 + height;
            if (!inside && c != 0) ++outside;
            if (inside && c == 11) ++cyan;
            if (inside && c == 15) ++white;
        }
    EXPECT_GT(cyan, 50);
    EXPECT_GT(white, 50);
    EXPECT_EQ(outside, 0);
    int lit = 0;   // text 1 starts at (2W, 4H) of the box
    for (int y = 5 + 32; y < 5 + 40; ++y)
        for (int x = 5 + 16; x < 5 + 24; ++x) lit += screen_pixel(x, y) == 11;
    EXPECT_GT(lit, 0);
    EXPECT_EQ(screen_pixel(20, 20), 0) << "the box covers the picture";
    std::string why;
    if (std::getenv("TELURA_TEST_SCREENS")) pc::write_png_dump(pc::screens_folder() + "find_box.png", why);
    close_find_box(box);
    EXPECT_EQ(screen_pixel(20, 20), 4);
    EXPECT_EQ(box.saved, nullptr);
}

TEST(FindBox, ModeOneTakesOneKey) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    char answer[2] = {'#', '#'};
    type_keys("Qz");
    InfoPanel box;
    show_find_box(box, "Nothing found", "Press any Key", nullptr, 1, answer, sizeof answer);
    close_find_box(box);
    EXPECT_EQ(answer[0], 'Q');
    EXPECT_EQ(answer[1], '\0');
    EXPECT_TRUE(pc::key_pending());
    EXPECT_EQ(pc::pop_key(), 'z');
}

TEST(AskIsThisIt, Answers) {
    FindScreen screen;
    ASSERT_TRUE(screen.ok);
    struct Case { const char* keys; int answer; };
    const Case cases[] = {
        {"y", 1}, {"Y", 1}, {"n", 0}, {"N", 0}, {"q", -2}, {"Q", -2}, {"\x1b", -2},
        {"x\ry", 1},    // other keys ask again
        {" 5n", 0},
    };
    pc::gr_put_pixel(20, 20, 4);
    for (const Case& c : cases) {
        type_keys(c.keys);
        EXPECT_EQ(ask_is_this_it("Comet Halley"), c.answer) << c.keys;
        EXPECT_FALSE(pc::key_pending());
        EXPECT_EQ(screen_pixel(20, 20), 4) << "the box is closed, the picture put back";
    }
}

}  // namespace
