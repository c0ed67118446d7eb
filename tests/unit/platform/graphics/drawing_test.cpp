// Drawing: write modes, images, viewports, flood fill and round circles.
#include <cmath>
#include <vector>

#include "graphics_fixture.h"

namespace {

class DrawingTest : public GraphicsTest {};

TEST_F(DrawingTest, ExclusiveOrDrawnTwiceRestoresThePicture) {
    open_vga();
    scribble();
    const std::vector<uint8_t> before = pc::screen().pixels;
    pc::gr_set_write_mode(pc::XOR_PUT);
    pc::gr_set_colour(13);
    for (int pass = 0; pass < 2; ++pass) {
        pc::gr_line(5, 5, 600, 470);
        pc::gr_line(630, 2, 3, 300);
        pc::gr_line(100, 100, 100, 100);
        pc::gr_rectangle(50, 60, 250, 160);
        if (pass == 0) {
            EXPECT_NE(pc::screen().pixels, before);
        }
    }
    EXPECT_EQ(pc::screen().pixels, before);
}

TEST_F(DrawingTest, ExclusiveOrRectangleShowsEveryPixelOfItsFrame) {
    open_vga();
    pc::gr_set_write_mode(pc::XOR_PUT);
    pc::gr_set_colour(9);
    pc::gr_rectangle(10, 20, 30, 40);
    for (auto [x, y] : {std::pair{10, 20}, {30, 20}, {10, 40}, {30, 40}, {20, 20}, {10, 30}})
        EXPECT_EQ(pixel_at(x, y), 9) << x << "," << y;
    EXPECT_EQ(pixel_at(20, 30), 0);
}

TEST_F(DrawingTest, PutImageCopiesAndCombines) {
    open_vga();
    // Source: a 4 x 3 patch of colours 1..12 at (10, 10).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) pc::gr_put_pixel(10 + x, 10 + y, 1 + y * 4 + x);
    std::vector<uint8_t> image(pc::gr_image_size(10, 10, 13, 12));
    ASSERT_EQ(image.size(), 4u + 12u);
    pc::gr_get_image(10, 10, 13, 12, image.data());

    pc::gr_put_image(100, 50, image.data(), pc::COPY_PUT);
    pc::gr_set_fill_style(pc::SOLID_FILL, 6);     // 0110 under the OR
    pc::gr_bar(200, 50, 203, 52);
    pc::gr_put_image(200, 50, image.data(), pc::OR_PUT);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            int c = 1 + y * 4 + x;
            EXPECT_EQ(pixel_at(100 + x, 50 + y), c);
            EXPECT_EQ(pixel_at(200 + x, 50 + y), c | 6);
        }
    EXPECT_EQ(pixel_at(104, 50), 0);
    EXPECT_EQ(pixel_at(100, 53), 0);

    // Exclusive-or twice leaves what was there.
    const std::vector<uint8_t> before = pc::screen().pixels;
    pc::gr_put_image(202, 51, image.data(), pc::XOR_PUT);
    pc::gr_put_image(202, 51, image.data(), pc::XOR_PUT);
    EXPECT_EQ(pc::screen().pixels, before);

    // Partly off the screen: the visible part lands, nothing wraps.
    pc::gr_put_image(638, 478, image.data(), pc::COPY_PUT);
    EXPECT_EQ(pixel_at(638, 478), 1);
    EXPECT_EQ(pixel_at(639, 479), 6);
    EXPECT_EQ(pixel_at(0, 479), 0);
}

TEST_F(DrawingTest, ViewportMovesTheOriginAndClips) {
    open_vga();
    pc::gr_set_viewport(100, 100, 199, 149, true);
    pc::gr_set_colour(14);
    pc::gr_line(-50, -50, 300, 300);
    pc::gr_circle(50, 25, 60);
    pc::gr_set_fill_style(pc::SOLID_FILL, 2);
    pc::gr_bar(90, 40, 400, 400);
    pc::gr_put_pixel(0, 0, 5);
    EXPECT_EQ(pixel_at(100, 100), 5);
    EXPECT_EQ(pc::gr_get_pixel(0, 0), 5);
    EXPECT_EQ(pixel_at(199, 149), 2);
    Box b = lit_box();
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.top, 100);
    EXPECT_EQ(b.right, 199);
    EXPECT_EQ(b.bottom, 149);

    pc::gr_clear_viewport();
    EXPECT_EQ(lit_box().width(), 0);

    // Without clipping the origin still moves; the screen edge still holds.
    pc::gr_set_viewport(100, 100, 199, 149, false);
    pc::gr_put_pixel(150, 10, 3);
    pc::gr_line(0, 0, 1000, 0);
    EXPECT_EQ(pixel_at(250, 110), 3);
    EXPECT_EQ(pixel_at(250, 100), 14);
    EXPECT_EQ(pixel_at(639, 100), 14);

    // A viewport off the screen is refused.
    pc::gr_set_viewport(600, 0, 700, 10, true);
    EXPECT_EQ(pc::gr_result(), pc::GR_ERROR);
}

TEST_F(DrawingTest, FloodFillStopsAtTheBorderColour) {
    open_vga();
    pc::gr_set_colour(4);
    pc::gr_rectangle(10, 10, 60, 40);
    pc::gr_circle(200, 100, 40);                 // an 8-connected outline must not leak
    pc::gr_put_pixel(30, 20, 2);                 // the fill colour already inside
    pc::gr_put_pixel(31, 20, 9);                 // another colour inside gets filled too
    pc::gr_put_pixel(5, 5, 9);                   // outside, untouched

    pc::gr_set_fill_style(pc::SOLID_FILL, 2);
    pc::gr_flood_fill(20, 30, 4);
    pc::gr_flood_fill(200, 100, 4);
    for (int y = 11; y < 40; ++y)
        for (int x = 11; x < 60; ++x) ASSERT_EQ(pixel_at(x, y), 2) << x << "," << y;
    EXPECT_EQ(pixel_at(10, 10), 4);
    EXPECT_EQ(pixel_at(60, 25), 4);
    EXPECT_EQ(pixel_at(61, 25), 0);
    EXPECT_EQ(pixel_at(5, 5), 9);
    EXPECT_EQ(pixel_at(200, 100), 2);
    EXPECT_EQ(pixel_at(200, 50), 0);             // just outside the circle's top
    EXPECT_EQ(pixel_at(300, 300), 0);

    // Seeded on the border: nothing happens. Empty fill paints colour 0.
    pc::gr_flood_fill(10, 10, 4);
    EXPECT_EQ(pixel_at(11, 11), 2);
    pc::gr_set_fill_style(pc::EMPTY_FILL, 7);
    pc::gr_flood_fill(20, 30, 4);
    EXPECT_EQ(pixel_at(20, 30), 0);
}

TEST_F(DrawingTest, FloodFillKeepsInsideTheViewport) {
    open_vga();
    pc::gr_set_viewport(100, 100, 149, 149, true);
    pc::gr_set_fill_style(pc::SOLID_FILL, 3);
    pc::gr_flood_fill(10, 10, 15);
    Box b = lit_box();
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 149);
    EXPECT_EQ(b.top, 100);
    EXPECT_EQ(b.bottom, 149);
}

// Circles are round on the 4:3 picture: the drawn extent, scaled by the
// shown size of a pixel, is as wide as it is high.
TEST_F(DrawingTest, CirclesAreRoundOnTheFourByThreePicture) {
    struct { int driver, mode, radius; } cases[] = {
        {pc::GR_EGA, 1, 100}, {pc::GR_CGA, 1, 60}, {pc::GR_CGA, 4, 150}, {pc::GR_HERCMONO, 0, 120}, {pc::GR_VGA, 2, 90}};
    for (auto c : cases) {
        open(c.driver, c.mode);
        pc::gr_circle(pc::gr_max_x() / 2, pc::gr_max_y() / 2, c.radius);
        Box b = lit_box();
        double shown_w = b.width() * 4.0 / pc::screen().width;
        double shown_h = b.height() * 3.0 / pc::screen().height;
        EXPECT_EQ(b.width(), 2 * c.radius + 1);
        EXPECT_NEAR(shown_w / shown_h, 1.0, 0.02) << "driver " << c.driver << " mode " << c.mode;
        // The outline is closed: filling its inside does not reach the corner.
        pc::gr_set_fill_style(pc::SOLID_FILL, 1);
        pc::gr_flood_fill(pc::gr_max_x() / 2, pc::gr_max_y() / 2, pc::gr_max_colour());
        EXPECT_EQ(pixel_at(0, 0), 0);
    }
}

TEST_F(DrawingTest, EllipseArcsRunCounterClockwiseFromThreeOClock) {
    open_vga();
    pc::gr_set_colour(10);
    pc::gr_ellipse(300, 200, 0, 90, 80, 40);    // upper right quarter
    Box b = lit_box();
    EXPECT_EQ(b.left, 300);
    EXPECT_EQ(b.right, 380);
    EXPECT_EQ(b.top, 160);
    EXPECT_EQ(b.bottom, 200);
    EXPECT_EQ(pixel_at(380, 200), 10);
    EXPECT_EQ(pixel_at(300, 160), 10);

    pc::gr_clear_device();
    pc::gr_ellipse(300, 200, 270, 90, 80, 40);  // wraps through 0: the right half
    b = lit_box();
    EXPECT_EQ(b.left, 300);
    EXPECT_EQ(b.top, 160);
    EXPECT_EQ(b.bottom, 240);

    pc::gr_clear_device();
    pc::gr_set_fill_style(pc::SOLID_FILL, 5);
    pc::gr_fill_ellipse(300, 200, 30, 20);
    EXPECT_EQ(pixel_at(300, 200), 5);
    EXPECT_EQ(pixel_at(329, 200), 5);
    EXPECT_EQ(pixel_at(330, 200), 10);          // outline in the drawing colour
    EXPECT_EQ(pixel_at(300, 180), 10);
    b = lit_box();
    EXPECT_EQ(b.width(), 61);
    EXPECT_EQ(b.height(), 41);
}

}  // namespace
