// Graphics modes: sizes, colours, palettes, aspect, user drivers and errors.
#include <cstring>
#include <string>

#include "graphics_fixture.h"

namespace {

struct ModeCase {
    int driver, mode, width, height, max_colour, palette_size, x_aspect;
};

const ModeCase MODES[] = {
    {pc::GR_CGA, 1, 320, 200, 3, 4, 8333},       {pc::GR_CGA, 4, 640, 200, 1, 2, 4167},
    {pc::GR_EGA, 1, 640, 350, 15, 16, 7292},     {pc::GR_EGAMONO, 0, 640, 350, 1, 2, 7292},
    {pc::GR_HERCMONO, 0, 720, 348, 1, 2, 6444},  {pc::GR_VGA, 2, 640, 480, 15, 16, 10000},
    {pc::GR_IBM8514, 0, 640, 480, 255, 256, 10000}, {pc::GR_IBM8514, 1, 1024, 768, 255, 256, 10000},
};

int svga_mode_to_detect = 0;
int detect_svga() { return svga_mode_to_detect; }

bool palette_is(int index, const uint8_t* rgb) { return std::memcmp(pc::screen().palette[index], rgb, 3) == 0; }

class ModesTest : public GraphicsTest {};

TEST_F(ModesTest, EachModeHasItsSizeColoursAndAspect) {
    for (const ModeCase& m : MODES) {
        SCOPED_TRACE("driver " + std::to_string(m.driver) + " mode " + std::to_string(m.mode));
        int driver = m.driver, mode = m.mode;
        pc::gr_open(driver, mode, "");
        ASSERT_EQ(pc::gr_result(), pc::GR_OK);
        EXPECT_EQ(driver, m.driver);
        EXPECT_EQ(pc::gr_driver(), m.driver);
        EXPECT_EQ(pc::gr_graph_mode(), m.mode);
        EXPECT_EQ(pc::gr_max_x(), m.width - 1);
        EXPECT_EQ(pc::gr_max_y(), m.height - 1);
        EXPECT_EQ(pc::gr_max_colour(), m.max_colour);
        EXPECT_EQ(pc::gr_palette_size(), m.palette_size);
        int xa, ya;
        pc::gr_aspect_ratio(xa, ya);
        EXPECT_EQ(xa, m.x_aspect);
        EXPECT_EQ(ya, 10000);
        std::string name = pc::gr_mode_name();
        EXPECT_EQ(name.rfind(std::to_string(m.width) + " x " + std::to_string(m.height) + " ", 0), 0u) << name;

        const pc::EmulatedScreen& s = pc::screen();
        EXPECT_TRUE(s.graphics);
        EXPECT_EQ(s.width, m.width);
        EXPECT_EQ(s.height, m.height);
        EXPECT_EQ(s.pixels.size(), size_t(m.width) * m.height);
        EXPECT_EQ(s.colour_count, m.max_colour + 1);
        EXPECT_EQ(s.mode_name, name);
        EXPECT_NEAR(s.aspect, 10000.0 / m.x_aspect, 1e-9);
        // Drawing state after opening: colour and fill in the largest colour.
        EXPECT_EQ(pc::gr_colour(), m.max_colour);

        // Pixel values are kept to the mode's colours.
        pc::gr_put_pixel(0, 0, 15);
        pc::gr_put_pixel(1, 0, 200);
        EXPECT_EQ(pc::gr_get_pixel(0, 0), 15 & m.max_colour);
        EXPECT_EQ(pc::gr_get_pixel(1, 0), 200 & m.max_colour);

        if (m.max_colour == 1) {
            EXPECT_TRUE(palette_is(1, pc::EGA_PALETTE[15]));
        } else if (m.max_colour == 3) {
            EXPECT_TRUE(palette_is(1, pc::EGA_PALETTE[11]));
            EXPECT_TRUE(palette_is(2, pc::EGA_PALETTE[13]));
            EXPECT_TRUE(palette_is(3, pc::EGA_PALETTE[15]));
        } else {
            for (int i = 0; i < 16; ++i) EXPECT_TRUE(palette_is(i, pc::EGA_PALETTE[i])) << i;
            const uint8_t black[3] = {0, 0, 0};
            if (m.max_colour == 255) {
                EXPECT_TRUE(palette_is(100, black));
            }
        }
    }
}

TEST_F(ModesTest, ClosingReturnsToABlankTextScreen) {
    open_vga();
    pc::gr_close();
    const pc::EmulatedScreen& s = pc::screen();
    EXPECT_FALSE(s.graphics);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            ASSERT_EQ(s.chars[r][c], ' ');
            ASSERT_EQ(s.attrs[r][c], 7);
        }
    EXPECT_EQ(pc::gr_max_x(), 0);
    EXPECT_EQ(pc::gr_driver(), 0);
    EXPECT_EQ(pc::gr_graph_mode(), 0);
}

TEST_F(ModesTest, DetectionProposesVgaAndUserDriversAreAskedForTheirMode) {
    int driver = -1, mode = -1;
    pc::gr_detect(driver, mode);
    EXPECT_EQ(driver, pc::GR_VGA);
    EXPECT_EQ(mode, 2);

    int svga256 = pc::gr_install_user_driver("SVGA256", detect_svga);
    ASSERT_GE(svga256, pc::GR_USER_DRIVER);
    EXPECT_EQ(pc::gr_install_user_driver("SVGA256", detect_svga), svga256);   // same driver again

    struct { int detect, width, height; } cases[] = {{1, 640, 400}, {2, 640, 480}, {3, 800, 600}, {4, 1024, 768}};
    for (auto c : cases) {
        svga_mode_to_detect = c.detect;
        driver = pc::GR_DETECT;
        pc::gr_open(driver, mode, "");
        ASSERT_EQ(pc::gr_result(), pc::GR_OK) << c.detect;
        EXPECT_EQ(driver, svga256);
        EXPECT_EQ(mode, c.detect);
        EXPECT_EQ(pc::gr_max_x() + 1, c.width);
        EXPECT_EQ(pc::gr_max_y() + 1, c.height);
        EXPECT_EQ(pc::gr_max_colour(), 255);
        EXPECT_EQ(pc::screen().colour_count, 256);
    }
    // A mode the driver does not have.
    svga_mode_to_detect = 7;
    driver = pc::GR_DETECT;
    pc::gr_open(driver, mode, "");
    EXPECT_EQ(pc::gr_result(), pc::GR_INVALID_MODE);
    EXPECT_EQ(pc::gr_result(), pc::GR_OK);   // read once, then reset

    int svga16 = pc::gr_install_user_driver("svga16", nullptr);
    ASSERT_GE(svga16, pc::GR_USER_DRIVER);
    EXPECT_NE(svga16, svga256);
    driver = svga16;
    mode = 4;
    pc::gr_open(driver, mode, "");
    ASSERT_EQ(pc::gr_result(), pc::GR_OK);
    EXPECT_EQ(pc::gr_max_x(), 799);
    EXPECT_EQ(pc::gr_max_y(), 599);
    EXPECT_EQ(pc::gr_max_colour(), 15);
}

TEST_F(ModesTest, BadDriversModesAndNamesReportErrors) {
    EXPECT_LT(pc::gr_install_user_driver("NOSUCH", detect_svga), 0);
    int error = pc::gr_result();
    EXPECT_EQ(error, pc::GR_FILE_NOT_FOUND);

    int driver = pc::GR_VGA, mode = 0;
    pc::gr_open(driver, mode, "");
    EXPECT_EQ(pc::gr_result(), pc::GR_INVALID_MODE);
    EXPECT_FALSE(pc::screen().graphics);
    driver = 42;
    mode = 0;
    pc::gr_open(driver, mode, "");
    EXPECT_EQ(pc::gr_result(), pc::GR_INVALID_DRIVER);
    EXPECT_LT(driver, 0);

    EXPECT_GE(pc::gr_register_resident_driver(pc::GR_VGA), 0);
    EXPECT_GE(pc::gr_register_resident_font(pc::TRIPLEX_FONT), 0);
    EXPECT_LT(pc::gr_register_resident_driver(2), 0);
    pc::gr_result();

    const int codes[] = {pc::GR_OK, pc::GR_NO_INIT, pc::GR_FILE_NOT_FOUND, pc::GR_INVALID_DRIVER,
                         pc::GR_INVALID_MODE, pc::GR_ERROR, pc::GR_INVALID_FONT};
    for (int a : codes)
        for (int b : codes)
            if (a != b) {
                EXPECT_STRNE(pc::gr_error_message(a), pc::gr_error_message(b));
            }

    // Drawing with graphics closed does nothing and says so.
    pc::gr_line(0, 0, 10, 10);
    EXPECT_EQ(pc::gr_result(), pc::GR_NO_INIT);
}

TEST_F(ModesTest, OpeningReportsItsOwnOutcomeNotAnEarlierError) {
    // An error left over from drawing while closed, or from a refused call
    // of the last display, is not the outcome of the next open.
    pc::gr_line(0, 0, 10, 10);
    int driver = pc::GR_VGA, mode = 2;
    pc::gr_open(driver, mode, "");
    EXPECT_EQ(pc::gr_result(), pc::GR_OK);
    pc::gr_set_write_mode(7);
    pc::gr_close();
    driver = pc::GR_EGA;
    mode = 1;
    pc::gr_open(driver, mode, "");
    EXPECT_EQ(pc::gr_result(), pc::GR_OK);
    EXPECT_EQ(driver, pc::GR_EGA);
}

TEST_F(ModesTest, PaletteEntriesTakeDacValues) {
    open(pc::GR_IBM8514, 0);
    pc::gr_set_rgb_palette(80, 0, 0, 63);
    pc::gr_set_rgb_palette(300, 1, 1, 1);
    EXPECT_EQ(pc::gr_result(), pc::GR_ERROR);
    const uint8_t blue[3] = {0, 0, 63};
    EXPECT_TRUE(palette_is(80, blue));
}

}  // namespace
