// The graphics layer: adapter choice, the screen context and drawing through
// the graphics device with the program's colour rules.
#include "sky/graphics_layer.h"

#include <cmath>
#include <cstdio>

#include "catalogue/star_file.h"
#include "platform/console.h"
#include "platform/graphics_device.h"

namespace {

bool svga16_chosen(const GraphicsChoice& choice) {
    return choice.forced_display == ForcedDisplay::SVGA16;
}

// The modes of one or two colours (CGA 640 x 200, Hercules, EGA mono) and of
// four (CGA 320 x 200), which the program's colours are mapped onto.
bool two_colour_mode() { return pc::gr_max_colour() == 1; }
bool four_colour_mode() { return pc::gr_max_colour() == 3; }

// Detection for the library: a SuperVGA driver answers with the mode of
// svga_detect_mode when it is the driver the options chose, and "not
// detected" otherwise, so the library never opens the other one. Each
// answer is a function of its own, installed with the driver.
using Detection = int (*)();
template <int MODE>
int answer_mode() { return MODE; }
int not_detected() { return pc::GR_NOT_DETECTED; }

Detection detection_of(bool chosen, int mode) {
    static const Detection ANSWERS[] = {answer_mode<0>, answer_mode<1>, answer_mode<2>,
                                        answer_mode<3>, answer_mode<4>};
    if (!chosen || mode < 0 || mode > 4) return not_detected;
    return ANSWERS[mode];
}

// Installs a SuperVGA user driver; -1 after the message when the library refuses it.
int16_t install_user_driver(const char* name, Detection detect) {
    int result = pc::gr_install_user_driver(name, detect);
    int error = pc::gr_result();
    if (error >= 0 && result < 0) error = result;
    if (error < 0) {
        pc::out_printf(" Graphics Install Error: %s\n", pc::gr_error_message(error));
        return -1;
    }
    return 0;
}

}  // namespace

bool grey_ramp_chosen(const GraphicsChoice& choice) { return svga256_mode_number(choice.svga_mode); }

int16_t register_graphics_drivers(GraphicsContext& graphics, const GraphicsChoice& choice) {
    graphics.choice = choice;
    // Under a multitasker the console would write through the BIOS instead of
    // video memory; the emulated console has a single output path, so both
    // cases write the same way.
    bool registered = pc::gr_register_resident_driver(pc::GR_VGA) >= 0 &&
                      pc::gr_register_resident_driver(pc::GR_CGA) >= 0 &&
                      pc::gr_register_resident_driver(pc::GR_HERCMONO) >= 0 &&
                      pc::gr_register_resident_font(pc::TRIPLEX_FONT) >= 0;
    if (!registered) {
        pc::out_printf("Not enough Memory to load program or No graphics driver found \n");
        return -1;
    }
    // Both drivers, the one not chosen answering "not detected": a driver a
    // choice before this one installed must not answer for this one.
    const int mode = svga_detect_mode(choice);
    if (install_user_driver("SVGA256", detection_of(grey_ramp_chosen(choice), mode)) != 0) return -1;
    if (install_user_driver("SVGA16", detection_of(svga16_chosen(choice), mode)) != 0) return -1;
    return 0;
}

int16_t svga_detect_mode(const GraphicsChoice& choice) {
    return svga16_chosen(choice) ? 4 : choice.svga_mode;
}

void choose_graphics_driver(const GraphicsChoice& choice, int detected_driver, int detected_mode,
                            int& driver, int& mode) {
    switch (choice.forced_display) {
    case ForcedDisplay::SVGA16:
    case ForcedDisplay::SVGA256: driver = pc::GR_DETECT; mode = svga_detect_mode(choice); return;
    case ForcedDisplay::IBM8514Low: driver = pc::GR_IBM8514; mode = 0; return;
    case ForcedDisplay::IBM8514High: driver = pc::GR_IBM8514; mode = 1; return;
    case ForcedDisplay::VGA: driver = pc::GR_VGA; mode = 2; return;
    case ForcedDisplay::EGA: driver = pc::GR_EGA; mode = 1; return;
    case ForcedDisplay::CGA: driver = pc::GR_CGA; mode = 1; return;
    case ForcedDisplay::CGAMono: driver = pc::GR_CGA; mode = 4; return;
    case ForcedDisplay::Hercules: driver = pc::GR_HERCMONO; mode = 0; return;
    case ForcedDisplay::EGAMono: driver = pc::GR_EGAMONO; mode = 0; return;
    case ForcedDisplay::None: break;
    }
    driver = detected_driver;
    mode = detected_mode;
    if (driver != pc::GR_VGA && driver != pc::GR_EGA && driver != pc::GR_CGA &&
        driver != pc::GR_HERCMONO && driver != pc::GR_EGAMONO) {
        driver = pc::GR_CGA;
        mode = 1;
    }
}

int16_t open_graphics(GraphicsContext& graphics) {
    const GraphicsChoice& choice = graphics.choice;
    int detected_driver = pc::GR_DETECT, detected_mode = 0;
    if (choice.forced_display == ForcedDisplay::None) pc::gr_detect(detected_driver, detected_mode);
    int driver = 0, mode = 0;
    choose_graphics_driver(choice, detected_driver, detected_mode, driver, mode);
    pc::gr_open(driver, mode, "");
    if (pc::gr_result() < 0) return -1;

    if (grey_ramp_chosen(choice)) {
        for (int i = 0; i < 64; ++i) {
            pc::gr_set_rgb_palette(16 + i, 63 - i, 63 - i, 63 - i);   // grey: white .. black
            pc::gr_set_rgb_palette(80 + i, 0, 0, 63 - i);             // blue: full .. black
        }
    }

    const char* name = pc::gr_mode_name();
    std::snprintf(graphics.mode_name, sizeof graphics.mode_name, "%s", name ? name : "");
    graphics.colour_count = screen_colour_count();
    clear_graphics();
    return 0;
}

double screen_aspect() {
    int x_factor = 1, y_factor = 1;
    pc::gr_aspect_ratio(x_factor, y_factor);
    return x_factor != 0 ? static_cast<double>(y_factor) / x_factor : 1.0;
}

int16_t screen_colour_count() {
    const int palette = pc::gr_palette_size(), colours = pc::gr_max_colour() + 1;
    return static_cast<int16_t>(palette > colours ? palette : colours);
}

void close_graphics() { pc::gr_close(); }

void clear_graphics() { pc::gr_clear_device(); }

int16_t map_colour(int16_t colour) {
    if (two_colour_mode()) return colour != 0 ? 15 : 0;
    if (four_colour_mode()) {
        if (colour == 0) return 0;
        if (colour == 7 || colour == 8 || colour == 15) return 15;
        return static_cast<int16_t>(colour % 3 + 1);
    }
    return colour;
}

int16_t map_text_colour(int16_t colour) {
    if (two_colour_mode()) return colour != 0 ? 15 : 0;
    if (four_colour_mode()) return colour != 0 ? static_cast<int16_t>(colour % 3 + 1) : 0;
    return colour;
}

void plot_pixel(int16_t x, int16_t y, int16_t colour, int16_t write_mode) {
    pc::gr_put_pixel(x, y, map_colour(colour), write_mode);
}

void set_draw_colour(int16_t colour) { pc::gr_set_colour(map_colour(colour)); }

void set_fill_style(int16_t pattern, int16_t colour) {
    pc::gr_set_fill_style(pattern, map_colour(colour));
}

void flood_fill(int16_t x, int16_t y, int16_t border_colour) {
    pc::gr_flood_fill(x, y, map_colour(border_colour));
}

void draw_text(int16_t x, int16_t y, const char* text, const TextStyle& style) {
    int16_t div = style.div;
    if (pc::gr_driver() == pc::GR_CGA) div = static_cast<int16_t>(div * 2);   // half size on CGA
    pc::gr_set_colour(map_text_colour(style.colour));
    pc::gr_set_user_char_size(style.mult, div, style.mult, div);
    pc::gr_set_text_justify(style.horizontal, style.vertical);
    pc::gr_set_text_style(style.font, 0, 0);
    pc::gr_out_text_xy(x, y, text);
}

void measure_text(const char* text, const TextStyle& style, int16_t& height, int16_t& width) {
    pc::gr_set_user_char_size(style.mult, style.div, style.mult, style.div);
    pc::gr_set_text_style(style.font, 0, 0);
    height = static_cast<int16_t>(pc::gr_text_height(text));
    width = static_cast<int16_t>(pc::gr_text_width(text));
}

void draw_diamond(int16_t x, int16_t y, int16_t r, int16_t write_mode) {
    pc::gr_set_write_mode(write_mode);
    pc::gr_line(x - r, y, x, y - r);
    pc::gr_line(x, y - r, x + r, y);
    pc::gr_line(x + r, y, x, y + r);
    pc::gr_line(x, y + r, x - r, y);
}

// One memo: a run of stars of the same magnitude takes the last result (the
// division is spared). It holds only for the same cutoff and brightest star.
int16_t star_colour_index(StarColourMemo& last, double magnitude, double faintest, double brightest) {
    const double c3 = faintest;
    const double b = brightest;
    if (std::fabs(magnitude - last.magnitude) < 0.005 && c3 == last.faintest && b == last.brightest)
        return last.result;
    last.magnitude = magnitude;
    last.faintest = c3;
    last.brightest = b;
    int k;
    if (magnitude > c3) {
        k = 39;
    } else if (magnitude < b) {
        k = 0;
    } else if (c3 - b <= 0.0) {
        k = 0;   // cutoff and brightest star coincide: the brightest colour
    } else {
        k = static_cast<int>((magnitude - b) / (c3 - b) * 40.0);
    }
    if (k < 0) k = 0;
    if (k > 39) k = 39;
    last.result = static_cast<int16_t>(16 + k);
    return last.result;
}
