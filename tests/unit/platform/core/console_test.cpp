// The text console: output, wrapping and scrolling inside the window, the
// standard output's line ends, clearing, saving and restoring rectangles.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/screen.h"
#include "script_fixture.h"

namespace {

std::string row_text(int y, int from = 1, int to = 80) {
    std::string s;
    for (int x = from; x <= to; ++x) s += static_cast<char>(pc::char_at(x, y));
    return s;
}

TEST(Console, WritesWithTheAttributeAndKeepsTheColumnOnLineFeed) {
    fresh_pc();
    pc::textcolor(14);
    pc::textbackground(1);
    EXPECT_EQ(pc::gettextattr(), 0x1E);
    pc::gotoxy(10, 5);
    pc::cputs("ab\ncd\r\nef");
    EXPECT_EQ(row_text(5, 10, 11), "ab");
    EXPECT_EQ(row_text(6, 12, 13), "cd");      // \n kept the column
    EXPECT_EQ(row_text(7, 1, 2), "ef");        // \r went to column 1
    EXPECT_EQ(pc::attr_at(10, 5), 0x1E);
    EXPECT_EQ(pc::attr_at(9, 5), 0x07);
    pc::textcolor(12 + 128);                   // blinking light red keeps the background
    EXPECT_EQ(pc::gettextattr(), 0x9C);
    pc::putch('\b');
    EXPECT_EQ(pc::wherex(), 2);
}

TEST(Console, WrapsAndScrollsOnlyInsideTheWindow) {
    fresh_pc();
    pc::gotoxy(1, 1);
    pc::cputs("outside-top");
    pc::gotoxy(1, 6);
    pc::cputs("outside-bottom");
    pc::window(11, 2, 20, 5);                  // 10 columns, 4 rows
    pc::textattr(0x70);
    pc::clrscr();
    pc::cputs("0123456789ABCDE");              // wraps after 10 characters
    EXPECT_EQ(row_text(2, 11, 20), "0123456789");
    EXPECT_EQ(row_text(3, 11, 15), "ABCDE");
    EXPECT_EQ(pc::wherex(), 6);
    EXPECT_EQ(pc::wherey(), 2);
    pc::cprintf("\r\nline3\r\nline4\r\nline5");   // one line too many: scroll
    EXPECT_EQ(row_text(2, 11, 20), "ABCDE     ");
    EXPECT_EQ(row_text(5, 11, 15), "line5");
    EXPECT_EQ(pc::attr_at(20, 5), 0x70);       // the new bottom line has the attribute
    EXPECT_EQ(row_text(1, 1, 11), "outside-top");
    EXPECT_EQ(row_text(6, 1, 14), "outside-bottom");
    EXPECT_EQ(pc::char_at(21, 3), ' ');
    EXPECT_EQ(pc::attr_at(21, 3), 0x07);
    // Output into the window's last cell wraps and so scrolls at once.
    pc::gotoxy(10, 4);
    pc::putch('Z');
    EXPECT_EQ(pc::char_at(20, 4), 'Z');
    EXPECT_EQ(pc::wherey(), 4);
    EXPECT_EQ(pc::wherex(), 1);
}

TEST(Console, PositionsOutsideTheWindowAreIgnored) {
    fresh_pc();
    pc::window(5, 5, 10, 8);
    pc::gotoxy(3, 2);
    pc::gotoxy(7, 1);                          // column 7 of a 6-column window
    pc::gotoxy(1, 5);
    EXPECT_EQ(pc::wherex(), 3);
    EXPECT_EQ(pc::wherey(), 2);
    pc::window(10, 1, 5, 3);                   // not a window: the old one stays
    pc::gotoxy(6, 4);
    EXPECT_EQ(pc::wherex(), 6);
    EXPECT_EQ(pc::screen().cursor_col, 9);
    EXPECT_EQ(pc::screen().cursor_row, 7);
}

TEST(Console, StandardOutputEndsLinesWithCarriageReturnAndExpandsTabs) {
    fresh_pc();
    pc::gotoxy(5, 3);
    pc::out_printf("a\tb\nc%s\n", "d");
    EXPECT_EQ(row_text(3, 5, 13), "a   b    ");   // the stop after column 1 is 9
    EXPECT_EQ(row_text(4, 1, 2), "cd");
    EXPECT_EQ(pc::wherey(), 5);
    EXPECT_EQ(pc::wherex(), 1);
    pc::cputs("\t");                           // the console writes the character itself
    EXPECT_EQ(pc::char_at(1, 5), 9);
}

TEST(Console, LongFormattedOutputIsWrittenWhole) {
    fresh_pc();
    std::string long_text(1500, 'x');
    long_text += "END";
    EXPECT_EQ(pc::cprintf("%s", long_text.c_str()), 1503);
    // 1503 characters from the top left: the screen scrolled, the end is on screen.
    EXPECT_EQ(row_text(pc::wherey(), pc::wherex() - 3, pc::wherex() - 1), "END");
}

TEST(Console, ClearsTheWindowAndToTheEndOfTheLine) {
    fresh_pc();
    pc::cputs(std::string(80, '#').c_str());
    pc::cputs(std::string(80, '#').c_str());
    pc::window(3, 1, 8, 2);
    pc::textattr(0x4F);
    pc::gotoxy(3, 2);
    pc::clreol();
    EXPECT_EQ(row_text(2, 1, 10), "####    ##");
    EXPECT_EQ(pc::attr_at(5, 2), 0x4F);
    EXPECT_EQ(pc::attr_at(9, 2), 0x07);
    pc::clrscr();
    EXPECT_EQ(row_text(1, 1, 10), "##      ##");
    EXPECT_EQ(pc::wherex(), 1);
    EXPECT_EQ(pc::wherey(), 1);
}

TEST(Console, SavesAndRestoresARectangleWithItsAttributes) {
    fresh_pc();
    pc::textattr(0x1E);
    pc::gotoxy(10, 10);
    pc::cputs("under");
    ASSERT_EQ(pc::text_buffer_size(9, 10, 15, 11), 7 * 2 * 2);
    std::vector<uint8_t> saved(pc::text_buffer_size(9, 10, 15, 11));
    pc::gettext(9, 10, 15, 11, saved.data());
    EXPECT_EQ(saved[2], 'u');
    EXPECT_EQ(saved[3], 0x1E);
    pc::textattr(0x70);
    pc::gotoxy(9, 10);
    pc::cputs("OVERLAY");
    pc::puttext(9, 10, 15, 11, saved.data());
    EXPECT_EQ(row_text(10, 9, 15), " under ");
    EXPECT_EQ(pc::attr_at(10, 10), 0x1E);
    EXPECT_EQ(pc::attr_at(9, 10), 0x07);
    // A rectangle off the screen is refused and touches nothing.
    EXPECT_EQ(pc::text_buffer_size(70, 1, 81, 2), 0);
    uint8_t junk[64] = {'!', 0x4F};
    pc::puttext(79, 24, 81, 26, junk);
    EXPECT_EQ(pc::char_at(79, 24), ' ');
}

TEST(Console, CursorShapeAndTextModeReset) {
    fresh_pc();
    int start, end;
    pc::get_cursor_shape(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 7);
    pc::set_cursor_shape(0x20, 7);
    pc::get_cursor_shape(start, end);
    EXPECT_EQ(start, 0x20);
    pc::textattr(0x4F);
    pc::window(2, 2, 5, 5);
    pc::text_mode();
    pc::get_cursor_shape(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(pc::gettextattr(), 0x07);
    pc::gotoxy(80, 25);
    EXPECT_EQ(pc::wherex(), 80);
}

}  // namespace
