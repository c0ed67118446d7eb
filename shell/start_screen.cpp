// The start-up screen and its hardware report.
#include "shell/start_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/colours.h"
#include "menus/menu_setup.h"
#include "services/mouse_services.h"
#include "shell/precise_timer.h"
#include "sky/graphics_layer.h"
#include "timecal/clock_dst.h"
#include "telura_version.h"

const char* const VERSION_TEXT = TELURA_VERSION_TEXT;

namespace {

const int16_t TITLE_COLOURS[4] = {1, 9, 3, 11};     // blue, light blue, cyan, light cyan
const int16_t STAR_FIELD_COLOURS[3] = {15, 7, 8};   // white, light grey, dark grey
const char* const TITLE = "Telura";

// A SuperVGA driver was chosen for the open screen.
bool svga_driver(const GraphicsChoice& choice) {
    const ForcedDisplay forced = choice.forced_display;
    return forced == ForcedDisplay::SVGA16 || forced == ForcedDisplay::SVGA256;
}

// A modern machine always has floating-point hardware.
bool math_coprocessor_present() { return true; }

void draw_title(int x, int y, int16_t colour) {
    draw_text(x, y, TITLE, {pc::TRIPLEX_FONT, 7, 2, pc::CENTER_TEXT, pc::CENTER_TEXT, colour});
    draw_text(x + 1, y + 1, TITLE,
              {pc::TRIPLEX_FONT, 7, 2, pc::CENTER_TEXT, pc::CENTER_TEXT, colour});
}

// Waits until `ms` have passed since `start` on the precise timer, sleeping
// the whole milliseconds and reading the clock for the last fraction.
void wait_since(uint32_t start, double ms) {
    for (;;) {
        double left = ms - elapsed_ms(start, precise_timer_read());
        if (left <= 0.0) return;
        if (left >= 1.0) pc::delay_ms(static_cast<int>(left));
    }
}

void animate_title(int x, int y) {
    PreciseTimer timer;
    timer.start();
    int16_t colour = 143;   // black end of the blue ramp, brightening to full blue
    for (int i = 0; i < 63; ++i) {
        uint32_t t0 = precise_timer_read();
        draw_title(x - 40, y - 20, colour);
        ++x;
        ++y;
        wait_since(t0, 32.0);
        --colour;
    }
    draw_title(x - 40, y - 20, 15);
    timer.stop();
}

void glide_disc() {
    int r = (pc::gr_max_x() < pc::gr_max_y() ? pc::gr_max_x() : pc::gr_max_y()) / 120;
    if (r < 1) r = 1;
    int d = 2 * r;
    int end_x = 2 * pc::gr_max_x() / 3, end_y = pc::gr_max_y() / 2 + 5;

    std::vector<uint8_t> corner(pc::gr_image_size(0, 0, d, d));
    std::vector<uint8_t> disc(corner.size());
    pc::gr_get_image(0, 0, d, d, corner.data());
    set_draw_colour(LIGHT_GREY);
    set_fill_style(pc::SOLID_FILL, 7);
    // Round on screen: the vertical radius allows for tall pixels.
    int y_radius = static_cast<int>(r / screen_aspect() + 0.5);
    if (y_radius < 1) y_radius = 1;
    pc::gr_fill_ellipse(r, r, r, y_radius);
    pc::gr_get_image(0, 0, d, d, disc.data());
    pc::gr_put_image(0, 0, corner.data(), pc::COPY_PUT);
    pc::gr_put_image(0, 0, disc.data(), pc::XOR_PUT);

    int x = 0, y = 0;
    while (x <= end_x) {
        int last_x = x, last_y = y;
        x += d;
        y = static_cast<int>(static_cast<double>(end_y) / end_x * x);
        pc::gr_put_image(x, y, disc.data(), pc::XOR_PUT);
        pc::delay_ms(5);
        pc::gr_put_image(last_x, last_y, disc.data(), pc::XOR_PUT);
        pc::delay_ms(5);
    }
    pc::gr_put_image(x, y, corner.data(), pc::COPY_PUT);
}

// The rule's caption, or the zone by name the local time follows.
std::string dst_line(const MenuSetup& setup) {
    if (setup.zone_name[0]) return std::string("Local Time of ") + setup.zone_name;
    const int rule = setup.dst_rule >= DST_US && setup.dst_rule <= DST_DISABLED ? setup.dst_rule : DST_US;
    return DST_RULE_CAPTIONS[rule];
}

void status_line(int y, const char* text) {
    draw_text(pc::gr_max_x() / 2, y, text,
              {pc::DEFAULT_FONT, 1, 1, pc::CENTER_TEXT, pc::BOTTOM_TEXT, LIGHT_RED});
}

}  // namespace

void scatter_stars(int count, bool grey_ramp) {
    pc::WallClock now = pc::wall_clock();
    std::srand(static_cast<unsigned>(((now.day * 24 + now.hour) * 60 + now.minute) * 60 + now.second));
    bool ramp = grey_ramp;
    int width = pc::gr_max_x() > 0 ? pc::gr_max_x() : 1;
    int height = pc::gr_max_y() > 0 ? pc::gr_max_y() : 1;
    for (int i = 0; i < count; ++i) {
        int x = std::rand() % width;
        int y = std::rand() % height;
        int16_t colour = ramp ? static_cast<int16_t>(16 + i % 55) : STAR_FIELD_COLOURS[i % 3];
        plot_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour, pc::COPY_PUT);
    }
}

void show_start_screen(const MenuSetup& settings, const GraphicsChoice& choice) {
    const bool ramp = grey_ramp_chosen(choice);
    scatter_stars(500, ramp);

    int x = pc::gr_max_x() / 2, y = pc::gr_max_y() / 4;
    if (ramp) {
        animate_title(x, y);
    } else {
        const int driver = pc::gr_driver();
        bool stacked = driver == pc::GR_EGA || driver == pc::GR_VGA || driver == pc::GR_IBM8514 ||
                       svga_driver(choice);
        int copies = stacked ? 4 : 1;
        for (int i = 0; i < copies; ++i) {
            draw_title(x, y, TITLE_COLOURS[i]);
            x += 8;
            y += 8;
        }
    }
    pc::delay_ms(500);

    glide_disc();
    pc::delay_ms(500);

    status_line(pc::gr_max_y() - 15, dst_line(settings).c_str());
    status_line(pc::gr_max_y() - 30, math_coprocessor_present()
                                         ? "Math Coprocessor Active"
                                         : "Math Coprocessor Inactive ( 1/10 speed )");
    char mode_line[80];
    std::snprintf(mode_line, sizeof mode_line, "%s - %d colors", pc::gr_mode_name(),
                  screen_colour_count());
    status_line(pc::gr_max_y() - 45, mode_line);
    status_line(pc::gr_max_y() - 60, mouse_state().present ? "Mouse Installed" : "Mouse NOT Installed");

    char version[32];
    std::snprintf(version, sizeof version, "Version %s", VERSION_TEXT);
    draw_text(pc::gr_max_x() / 2, 5, version,
              {pc::TRIPLEX_FONT, 7, 8, pc::CENTER_TEXT, pc::TOP_TEXT, CYAN});

    if (!settings.quick_start) pc::delay_ms(2000);
}
