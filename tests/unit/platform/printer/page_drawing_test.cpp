// The printed page on paper: a PNG at 216 dots per inch with each dot at its
// place (the picture centred on the paper), dots struck again darker, the
// paper white elsewhere; a PDF that is a whole document; the paper sizes.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/escp_interpreter.h"
#include "platform/page_drawing.h"
#include "support/scratch_dir.h"

namespace {

constexpr uint8_t ESC = 27;

struct Grey {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// libpng reports errors by a long jump: nothing here needs destroying but its own structs.
bool read_grey_rows(FILE* f, Grey& g) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    const bool grey = png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) == 8;
    if (grey) {
        g.width = static_cast<int>(png_get_image_width(png, info));
        g.height = static_cast<int>(png_get_image_height(png, info));
        g.pixels.resize(static_cast<size_t>(g.width) * g.height);
        for (int y = 0; y < g.height; ++y) png_read_row(png, &g.pixels[static_cast<size_t>(y) * g.width], nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return grey;
}

Grey read_grey_png(const std::string& path) {
    Grey g;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return g;
    if (!read_grey_rows(f, g)) g = Grey();
    std::fclose(f);
    return g;
}

// A page one inch square: 120 columns wide, 216 rows long (one line feed of
// 216/216 inch). Top pin dots in column 0 (struck once) and column 119
// (struck three times); in column 60 the bottom pin of a line 192 rows down.
pc::PrintedPage square_inch_page() {
    std::vector<uint8_t> s;
    auto image = [&](int column, uint8_t bits) {
        s.insert(s.end(), {ESC, 'L', static_cast<uint8_t>(column + 1), 0});
        s.insert(s.end(), static_cast<size_t>(column), 0);
        s.push_back(bits);
        s.push_back(13);
    };
    image(0, 0x80);
    s.insert(s.end(), {ESC, 'L', 120, 0});
    s.insert(s.end(), 119, 0);
    s.push_back(0x80);
    s.push_back(13);
    image(119, 0x80);
    image(119, 0x80);
    s.insert(s.end(), {ESC, '3', 192, 10});
    image(60, 0x01);
    s.insert(s.end(), {ESC, '3', 24, 10, 12});
    pc::EscpInterpreter printer;
    for (uint8_t b : s) printer.feed(b);
    return printer.page();
}

// A file of the test's own folder (removed, empty, when the tests end).
std::string scratch(const std::string& name) {
    static const struct Folder {
        std::string path = make_scratch_dir("telura-page");
        ~Folder() { rmdir(path.c_str()); }
    } folder;
    return folder.path + "/" + name;
}

TEST(PageDrawing, PngPutsEachDotAtItsPlaceCentredOnTheLetterPage) {
    const pc::PrintedPage page = square_inch_page();
    ASSERT_EQ(page.width, 120);
    ASSERT_EQ(page.length, 216);
    const std::string path = scratch("square.png");
    std::string why;
    ASSERT_TRUE(pc::write_page_png(page, pc::Paper{}, path, why)) << why;
    const Grey g = read_grey_png(path);
    std::remove(path.c_str());
    ASSERT_EQ(g.width, 1836);                    // 8.5 x 11 inch at 216 dots per inch
    ASSERT_EQ(g.height, 2376);
    // The square inch (216 x 216 pixels) is centred: its corner at (810, 1080).
    // Column c is 1.8 pixels wide, row r one pixel; a dot is 3 pixels across.
    auto centre = [](int column, int row) {
        return std::pair<int, int>{810 + static_cast<int>((column + 0.5) * 1.8), 1080 + row + 1};
    };
    const auto [x0, y0] = centre(0, 0);
    const auto [x1, y1] = centre(119, 0);
    const auto [x2, y2] = centre(60, 192 + 21);
    const int once = g.at(x0, y0), thrice = g.at(x1, y1);
    EXPECT_LT(once, 190);
    EXPECT_LT(g.at(x2, y2), 190);
    EXPECT_LT(thrice, once - 60) << "struck three times, not darker";
    // No ink a dot's width away from them, nor anywhere else on the paper.
    for (auto [x, y] : {centre(0, 0), centre(119, 0), centre(60, 213)}) {
        EXPECT_EQ(g.at(x, y - 4), 255);
        EXPECT_EQ(g.at(x, y + 4), 255);
        EXPECT_EQ(g.at(x - 4, y), 255);
        EXPECT_EQ(g.at(x + 4, y), 255);
    }
    long inked = 0;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y) != 255) {
                ++inked;
                EXPECT_TRUE(x >= 808 && x <= 1028 && y >= 1079 && y <= 1297) << x << "," << y;
            }
    EXPECT_GT(inked, 10);
    EXPECT_LT(inked, 80);
}

TEST(PageDrawing, PdfIsAWholeDocumentOfThePaperSize) {
    const pc::PrintedPage page = square_inch_page();
    std::string why;
    std::vector<uint8_t> pdf;
    ASSERT_TRUE(pc::page_pdf_bytes(page, pc::Paper{}, pdf, why)) << why;
    const std::string text(pdf.begin(), pdf.end());
    EXPECT_EQ(text.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(text.rfind("%%EOF"), std::string::npos);
    EXPECT_NE(text.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
    // Written to a file, the same document.
    const std::string path = scratch("square.pdf");
    ASSERT_TRUE(pc::write_page_pdf(page, pc::Paper{}, path, why)) << why;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}).size(), pdf.size());
    std::remove(path.c_str());
    EXPECT_FALSE(pc::write_page_pdf(page, pc::Paper{}, "/no-such-folder/x.pdf", why));
    EXPECT_NE(why.find("/no-such-folder/x.pdf"), std::string::npos) << why;
    EXPECT_FALSE(pc::write_page_png(page, pc::Paper{}, "/no-such-folder/x.png", why));
}

TEST(PageDrawing, PaperSizes) {
    // Letter is 8.5 x 11 inches, A4 210 x 297 mm, in points of 1/72 inch.
    EXPECT_NEAR(pc::paper_named("letter").width, 612, 0.01);
    EXPECT_NEAR(pc::paper_named("letter").height, 792, 0.01);
    EXPECT_NEAR(pc::paper_named("a4").width, 595.28, 0.01);
    EXPECT_NEAR(pc::paper_named("a4").height, 841.89, 0.01);
}

TEST(PageDrawing, APictureLargerThanThePaperIsMadeToFit) {
    // 13.6 inch wide and 24 inch long, inked at both far corners.
    pc::EscpInterpreter printer;
    std::vector<uint8_t> s = {ESC, 'L', 0x60, 0x06};      // 1632 columns
    s.insert(s.end(), 1632, 0);
    s[4] = s.back() = 0x80;
    for (int i = 0; i < 23; ++i) s.insert(s.end(), {13, ESC, '3', 216, 10});
    s.insert(s.end(), {ESC, '3', 192, 10, ESC, 'L', 1, 0, 0x01, 12});
    for (uint8_t b : s) printer.feed(b);
    const std::string path = scratch("large.png");
    std::string why;
    ASSERT_TRUE(pc::write_page_png(printer.page(), pc::Paper{}, path, why)) << why;
    const Grey g = read_grey_png(path);
    std::remove(path.c_str());
    ASSERT_EQ(g.width, 1836);
    int left = g.width, right = -1, top = g.height, bottom = -1;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.at(x, y) < 200) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Inside the quarter-inch margins (54 pixels), reaching the top and bottom ones.
    EXPECT_GE(top, 54);
    EXPECT_LE(bottom, g.height - 54);
    EXPECT_LE(top, 60);
    EXPECT_GE(bottom, g.height - 60);
    EXPECT_GE(left, 54);
    EXPECT_LE(right, g.width - 54);
}

}  // namespace
