// Screen dumps: the text screen as UTF-8 lines and hex attributes, the
// graphics screen as an 8-bit indexed PNG with the current palette.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <png.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/console.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"
#include "script_fixture.h"
#include "support/scratch_dir.h"

namespace {

struct Folder {
    std::string path;
    Folder() {
        path = make_scratch_dir("telura-dump");
    }
    ~Folder() {
        for (const char* f : {"/a.txt", "/a.attr", "/g.png"}) std::remove((path + f).c_str());
        rmdir(path.c_str());
    }
};

TEST(ScreenDump, TextIsUtf8LinesAndHexAttributes) {
    fresh_pc();
    Folder folder;
    pc::textattr(0x9E);
    pc::gotoxy(1, 1);
    pc::cputs("A\xC9\xCD\xF8");                // A, box corner and line, degree sign
    uint8_t nul_cell[2] = {0, 0x70};           // a NUL cell shows as a blank
    pc::puttext(80, 25, 80, 25, nul_cell);
    std::string why;
    ASSERT_TRUE(pc::write_text_dump(folder.path + "/a", why)) << why;

    std::string text = file_contents(folder.path + "/a.txt");
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(lines[0].substr(0, 9), "A\xE2\x95\x94\xE2\x95\x90\xC2\xB0");   // A ╔ ═ °
    EXPECT_EQ(lines[0].size(), 9u + 76u);
    EXPECT_EQ(lines[24], std::string(80, ' '));

    std::string attrs = file_contents(folder.path + "/a.attr");
    ASSERT_EQ(attrs.size(), 25u * 161u);
    EXPECT_EQ(attrs.substr(0, 10), "9e9e9e9e07");
    EXPECT_EQ(attrs.substr(24 * 161 + 156, 5), "0770\n");
}

TEST(ScreenDump, GraphicsIsAnIndexedPngWithTheCurrentPalette) {
    fresh_pc();
    Folder folder;
    pc::EmulatedScreen& s = pc::screen();
    pc::EmulatedScreen saved = s;
    s.graphics = true;
    s.width = 5;
    s.height = 3;
    s.colour_count = 16;
    s.pixels = {0, 1, 2, 3, 4, 15, 14, 13, 12, 11, 7, 7, 7, 7, 9};
    s.palette[14][0] = 10;
    s.palette[14][1] = 20;
    s.palette[14][2] = 63;
    std::string why;
    bool written = pc::write_png_dump(folder.path + "/g.png", why);
    s = saved;
    ASSERT_TRUE(written) << why;
    std::string path = folder.path + "/g.png";
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    EXPECT_EQ(png_get_image_width(png, info), 5u);
    EXPECT_EQ(png_get_image_height(png, info), 3u);
    EXPECT_EQ(png_get_bit_depth(png, info), 8);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(png, info, &palette, &entries);
    ASSERT_EQ(entries, 16);
    EXPECT_EQ(palette[14].red, 40);             // 10 * 255 / 63
    EXPECT_EQ(palette[14].green, 80);
    EXPECT_EQ(palette[14].blue, 255);
    EXPECT_EQ(palette[1].blue, 170);            // EGA blue, 42 of 63
    EXPECT_EQ(palette[6].green, 85);            // brown
    std::vector<uint8_t> rows(15);
    for (int y = 0; y < 3; ++y) png_read_row(png, &rows[y * 5], nullptr);
    EXPECT_EQ(rows, (std::vector<uint8_t>{0, 1, 2, 3, 4, 15, 14, 13, 12, 11, 7, 7, 7, 7, 9}));
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    std::remove(path.c_str());
}

TEST(ScreenDump, AnUnwritableFolderIsReported) {
    fresh_pc();
    std::string why;
    EXPECT_FALSE(pc::write_text_dump("/nonexistent-folder/a", why));
    EXPECT_NE(why.find("/nonexistent-folder/a.txt"), std::string::npos) << why;
}

}  // namespace
