// Reading the input script: every line form, and the lines that cannot be read.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input_script.h"

namespace {

using pc::ScriptItem;

std::vector<ScriptItem> parse_ok(const std::string& text) {
    std::vector<ScriptItem> items;
    std::string why;
    EXPECT_TRUE(pc::parse_script(text, items, why)) << why;
    return items;
}

TEST(InputScript, ReadsEveryLineForm) {
    auto items = parse_ok(
        "# a comment\n"
        "\n"
        "key esc enter tab bs a Z #200 \xC3\xA9\n"     // é is 130 on the PC
        "key up down left right home end pgup pgdn ins del f1 F10\n"
        "type  two  spaces \r\n"
        "click R\n"
        "chord LRC\n"
        "at 100 -5\n"
        "move -3 4\n"
        "frames 12\n"
        "   wait\n"
        "dump menu-1.a\n"
        "clock 2000-02-29 23:59:58\n"
        "break\n"
        "record films/Night.GIF\n"
        "record STOP\n");
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items[0].kind, ScriptItem::KEYS);
    EXPECT_EQ(items[0].line, 3);
    EXPECT_EQ(items[0].keys, (std::vector<int>{27, 13, 9, 8, 'a', 'Z', 200, 130}));
    EXPECT_EQ(items[1].keys, (std::vector<int>{0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82,
                                               0, 83, 0, 59, 0, 68}));
    std::vector<int> typed;
    for (char c : std::string(" two  spaces ")) typed.push_back(c);
    EXPECT_EQ(items[2].keys, typed);           // the rest of the line, spaces kept, CR dropped
    EXPECT_EQ(items[3].kind, ScriptItem::PRESS);
    EXPECT_EQ(items[3].a, 2);
    EXPECT_EQ(items[4].a, 7);
    EXPECT_EQ(items[5].kind, ScriptItem::AT);
    EXPECT_EQ(items[5].a, 100);
    EXPECT_EQ(items[5].b, -5);
    EXPECT_EQ(items[6].kind, ScriptItem::MOVE);
    EXPECT_EQ(items[6].a, -3);
    EXPECT_EQ(items[7].kind, ScriptItem::FRAMES);
    EXPECT_EQ(items[7].a, 12);
    EXPECT_EQ(items[8].kind, ScriptItem::WAIT);
    EXPECT_EQ(items[9].name, "menu-1.a");
    EXPECT_EQ(items[10].clock.year, 2000);
    EXPECT_EQ(items[10].clock.day, 29);
    EXPECT_EQ(items[10].clock.second, 58);
    EXPECT_EQ(items[11].kind, ScriptItem::BREAK);
    EXPECT_EQ(items[11].line, 14);
    EXPECT_EQ(items[12].kind, ScriptItem::RECORD);
    EXPECT_EQ(items[12].name, "films/Night.GIF");
    EXPECT_EQ(items[13].kind, ScriptItem::RECORD);
    EXPECT_EQ(items[13].name, "");             // stop
}

TEST(InputScript, NamesTheFirstUnreadableLine) {
    struct Case { const char* line; const char* reason; };
    const Case cases[] = {
        {"no such line here", "unknown word"},
        {"key", "at least one key"},
        {"key f11", "unknown key"},
        {"key #256", "bad key code"},
        {"key #x1", "bad key code"},
        {"key ab", "unknown key"},
        {"type", "needs text"},
        {"click X", "click L, R or C"},
        {"click LR", "click L, R or C"},
        {"chord L", "chord"},
        {"chord LL", "chord"},
        {"at 10", "takes 2"},
        {"move 1 2x", "bad number"},
        {"frames -1", "bad number"},
        {"frames", "takes 1"},
        {"wait now", "takes 0"},
        {"dump ../escape", "plain file name"},
        {"dump .hidden", "plain file name"},
        {"dump a/b", "plain file name"},
        {"clock 1992-13-01 00:00:00", "clock"},
        {"clock 1993-02-29 00:00:00", "clock"},
        {"clock 1992-07-04 24:00:00", "clock"},
        {"clock 1992-07-04", "clock"},
        {"record", "takes 1"},
        {"record night.avi", ".mp4, .webm, .mkv or .gif"},
        {"record .mp4", ".mp4, .webm, .mkv or .gif"},
        {"record a b.mkv", "takes 1"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptItem> items;
        std::string why;
        std::string text = std::string("key a\n\n") + c.line + "\nkey b\nalso bad\n";
        EXPECT_FALSE(pc::parse_script(text, items, why)) << c.line;
        EXPECT_NE(why.find("line 3"), std::string::npos) << why;
        EXPECT_NE(why.find(std::string("\"") + c.line + "\""), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

}  // namespace
