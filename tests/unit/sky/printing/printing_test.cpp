// Printing the screen: the ESC/P byte stream read back into dots, the
// shading strokes and repeats, red left out, Esc between print lines, and
// the time-out prompt of a printer that does not answer.
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/graphics_device.h"
#include "platform/input.h"
#include "platform/pc_system.h"
#include "sky/graphics_layer.h"
#include "sky/printing.h"
#include "sky/sky_display.h"
#include "sky/status_lines.h"
#include "support/test_pc.h"

namespace {

// The emulated PC headless. The input script lets the tests run (a frame
// count never reached) and, at the first wait (the time-out prompt), takes a
// picture of the screen and presses Esc.
std::string printing_script() {
    std::string script = "frames 2000000000\ndump timeout\nkey esc\n";
    for (int i = 0; i < 20; ++i) script += "frames 2000000000\n";
    setenv("TELURA_PRINTER", "none", 1);   // no printer until a test attaches one
    unsetenv("TELURA_TEST_SCREENS");   // the time-out picture is read from the scratch folder
    return script;
}
::testing::Environment* const platform = add_headless_pc(printing_script());

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
std::string trace_text() {
    auto bytes = read_file(headless_folder() + "/trace");
    return std::string(bytes.begin(), bytes.end());
}

// The stream taken apart: dots[stroke][x][y] counts how often each pixel was
// struck by the all (0), light (1) and white (2) strokes.
struct Printout {
    std::string error;
    int probes = 0, bands = 0;
    int columns = -1;                              // n1 + 256 n2 of the strikes
    std::vector<std::vector<std::vector<int>>> dots;
    std::vector<std::vector<int>> repeats;         // per band and stroke: strikes sent
    bool form_feed_at_end = false;
};

Printout parse(const std::vector<uint8_t>& s, int width, int height) {
    Printout p;
    p.dots.assign(3, std::vector<std::vector<int>>(width, std::vector<int>(height, 0)));
    size_t i = 0;
    auto fail = [&](const std::string& why) {
        p.error = why + " at byte " + std::to_string(i);
        return p;
    };
    while (i < s.size() && s[i] == 2) ++i, ++p.probes;
    const uint8_t spacing[3] = {2, 2, 20};
    for (int n = width - 1; i < s.size() && s[i] != 12; n -= 8) {
        if (n < 7) return fail("band beyond the left edge");
        std::vector<int> band_repeats;
        for (int stroke = 0; stroke < 3; ++stroke) {
            int strikes = 0;
            std::vector<uint8_t> first;
            while (i + 1 < s.size() && s[i] == 27 && s[i + 1] == 76) {
                if (i + 4 > s.size()) return fail("short header");
                int k = s[i + 2] + 256 * s[i + 3];
                if (p.columns >= 0 && k != p.columns) return fail("column count changed");
                p.columns = k;
                if (k != 2 * height) return fail("column count not twice the rows");
                i += 4;
                if (i + k + 1 > s.size()) return fail("short image");
                std::vector<uint8_t> rows;
                for (int y = 0; y < height; ++y) {
                    if (s[i + 2 * y] != s[i + 2 * y + 1]) return fail("row not doubled");
                    rows.push_back(s[i + 2 * y]);
                }
                i += k;
                if (s[i++] != 13) return fail("strike not ended by carriage return");
                if (strikes > 0 && rows != first) return fail("repeat differs");
                if (strikes == 0) first = rows;
                ++strikes;
                for (int y = 0; y < height; ++y)
                    for (int bit = 0; bit < 8; ++bit)
                        if (rows[y] & (1 << bit)) ++p.dots[stroke][n - 7 + bit][y];
            }
            const uint8_t expect[5] = {27, 51, spacing[stroke], 10, 13};
            for (uint8_t b : expect) {
                if (i >= s.size() || s[i] != b) return fail("line spacing sequence");
                ++i;
            }
            band_repeats.push_back(strikes);
        }
        p.repeats.push_back(band_repeats);
        ++p.bands;
    }
    if (i < s.size() && s[i] == 12) {
        p.form_feed_at_end = true;
        ++i;
    }
    if (i != s.size()) return fail("bytes after the form feed");
    return p;
}

class Printing : public ::testing::Test {
protected:
    GraphicsContext graphics_;
    void open(ForcedDisplay forced) {
        ASSERT_EQ(register_graphics_drivers(graphics_, {forced, 0}), 0);
        ASSERT_EQ(open_graphics(graphics_), 0);
        opened_ = true;
    }
    void SetUp() override {
        out_ = headless_folder() + "/printer.out";
        std::remove(out_.c_str());
        pc::printer_attach(out_);
    }
    void TearDown() override {
        pc::printer_attach("none");
        if (opened_) close_graphics();
    }
    std::vector<int> screen() {
        std::vector<int> v;
        for (int y = 0; y <= pc::gr_max_y(); ++y)
            for (int x = 0; x <= pc::gr_max_x(); ++x) v.push_back(pc::gr_get_pixel(x, y));
        return v;
    }
    // Prints, checks the picture is unchanged, and parses what the printer got.
    Printout print(int passes = 1) {
        auto before = screen();
        print_screen("Horizon", passes);
        EXPECT_EQ(screen(), before) << "printing changed the picture";
        return parse(read_file(out_), pc::gr_max_x() + 1, pc::gr_max_y() + 1);
    }
    std::string out_;
    bool opened_ = false;
};

TEST_F(Printing, DotsFollowTheColoursAndRedIsLeftOut) {
    open(ForcedDisplay::VGA);
    const struct { int x, y, colour; } pixels[] = {
        {0, 0, 9}, {639, 0, 15}, {639, 479, 7}, {0, 479, 12}, {320, 240, 15}, {321, 240, 7},
        {322, 240, 9}, {323, 240, 4}, {100, 7, 8}, {107, 7, 1}, {108, 7, 14}};
    for (auto p : pixels) pc::gr_put_pixel(p.x, p.y, p.colour);
    show_status_hint(1, "Printing", 4);                 // a red hint, as while printing
    const std::string trace_before = trace_text();
    Printout p = print();
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.probes, 1);
    EXPECT_EQ(p.bands, 80);
    EXPECT_EQ(p.columns, 960);                           // n1 = 192, n2 = 3
    EXPECT_TRUE(p.form_feed_at_end);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            int c = pc::gr_get_pixel(x, y);
            ASSERT_EQ(p.dots[0][x][y], c != 0 && c != 4) << x << "," << y << " colour " << c;
            ASSERT_EQ(p.dots[1][x][y], c == 7 || c == 15) << x << "," << y;
            ASSERT_EQ(p.dots[2][x][y], c == 15) << x << "," << y;
        }
    // Bands with nothing to print send only their three line spacings.
    EXPECT_EQ(p.repeats[39], (std::vector<int>{1, 1, 1}));   // columns 327..320
    EXPECT_EQ(p.repeats[40], (std::vector<int>{0, 0, 0}));   // columns 319..312: empty
    const std::string trace = trace_text().substr(trace_before.size());
    const auto size = read_file(out_).size();
    EXPECT_NE(trace.find("print " + std::to_string(size) + "\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("beep 5\n"), std::string::npos) << trace;
}

TEST_F(Printing, OnlyBlueStarsRepeatedThreeTimes) {
    open(ForcedDisplay::VGA);
    pc::gr_put_pixel(5, 100, 9);
    pc::gr_put_pixel(300, 20, 9);
    Printout p = print(3);
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.bands, 80);
    for (int b = 0; b < 80; ++b) {
        int n = 639 - 8 * b;
        bool has_star = (n >= 5 && n - 7 <= 5) || (n >= 300 && n - 7 <= 300);
        EXPECT_EQ(p.repeats[b], (std::vector<int>{has_star ? 3 : 0, 0, 0})) << "band " << b;
    }
    EXPECT_EQ(p.dots[0][5][100], 3);
    EXPECT_EQ(p.dots[0][300][20], 3);
}

TEST_F(Printing, HerculesScreenBands) {
    open(ForcedDisplay::Hercules);
    pc::gr_put_pixel(719, 347, 15);
    Printout p = print();
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.bands, 90);
    EXPECT_EQ(p.columns, 696);                            // n1 = 184, n2 = 2
    // A two-colour screen holds colour 1 for every lit pixel: struck once.
    EXPECT_EQ(p.dots[0][719][347], 1);
    EXPECT_EQ(p.repeats[0], (std::vector<int>{1, 0, 0}));
}

TEST_F(Printing, EscStopsAfterTheCurrentBand) {
    open(ForcedDisplay::VGA);
    pc::gr_put_pixel(636, 10, 15);
    pc::gr_put_pixel(10, 10, 15);
    const std::string trace_before = trace_text();
    pc::push_key(27);
    Printout p = print();
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.bands, 1);
    EXPECT_TRUE(p.form_feed_at_end);
    EXPECT_EQ(p.dots[2][636][10], 1);
    EXPECT_EQ(trace_text().substr(trace_before.size()).find("beep"), std::string::npos);
}

// Reads the dumped picture as RGB.
bool read_png(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

TEST_F(Printing, NoPrinterShowsTheTimeoutUntilEsc) {
    open(ForcedDisplay::VGA);
    pc::printer_attach("none");
    pc::gr_put_pixel(10, 10, 15);
    auto before = screen();
    const std::string trace_before = trace_text();
    EXPECT_EQ(printer_ready(), -1);
    EXPECT_EQ(screen(), before) << "the message is erased";
    // While it waited, the message stood in red in the right half of the
    // status line, from x = max_x / 2 + 40 on.
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(read_png(headless_folder() + "/timeout.png", w, h, rgb));
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = &rgb[3 * (y * w + x)];
            if (px[0] == 170 && px[1] == 0 && px[2] == 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    EXPECT_NEAR(left, 319 + 40, 1);
    EXPECT_NEAR(right, 319 + 40 + 22 * 8 - 1, 2);          // "Timeout, Check Printer"
    EXPECT_NEAR((top + bottom) / 2.0, 479 - 13, 1.5);
    EXPECT_EQ(trace_text().substr(trace_before.size()).find("print"), std::string::npos);

    // Esc at the prompt: print_screen gives up with nothing sent.
    pc::printer_attach(headless_folder() + "/no-such-folder/out");
    pc::push_key(27);
    print_screen("Horizon", 1);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(trace_text().substr(trace_before.size()).find("beep"), std::string::npos);
}

}  // namespace
