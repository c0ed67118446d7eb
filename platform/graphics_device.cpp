// The graphics adapter: drivers and modes, opening and closing, errors,
// palette, colours and the viewport.
#include "platform/graphics_device.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/graphics_state.h"
#include "platform/mouse_model.h"
#include "platform/platform_settings.h"
#include "platform/run_end.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"
#include "platform/trace.h"

namespace pc {
namespace gfx {

namespace {

// Aspect factors: the x factor is 10000 x 4H / (3W), so that y / x gives how
// many horizontal pixels have the length of one vertical pixel on a 4:3 tube.
constexpr int x_aspect_of(int w, int h) { return (40000 * h + (3 * w) / 2) / (3 * w); }

#define MODE(drv, m, w, h, maxc, pal, name) {drv, m, w, h, maxc, pal, x_aspect_of(w, h), 10000, name}

const ModeInfo BUILT_IN_MODES[] = {
    MODE(GR_CGA, 1, 320, 200, 3, 4, "320 x 200 CGA"),
    MODE(GR_CGA, 4, 640, 200, 1, 2, "640 x 200 CGA"),
    MODE(GR_EGA, 1, 640, 350, 15, 16, "640 x 350 EGA"),
    MODE(GR_EGAMONO, 0, 640, 350, 1, 2, "640 x 350 EGA Monochrome"),
    MODE(GR_IBM8514, 0, 640, 480, 255, 256, "640 x 480 IBM 8514"),
    MODE(GR_IBM8514, 1, 1024, 768, 255, 256, "1024 x 768 IBM 8514"),
    MODE(GR_HERCMONO, 0, 720, 348, 1, 2, "720 x 348 Hercules"),
    MODE(GR_VGA, 2, 640, 480, 15, 16, "640 x 480 VGA"),
};

// Drivers that can be installed by name; the driver field is set on install.
struct UserDriverMode { const char* driver_name; ModeInfo info; };
const UserDriverMode USER_MODES[] = {
    {"SVGA16", MODE(0, 4, 800, 600, 15, 16, "800 x 600 SVGA")},
    {"SVGA256", MODE(0, 1, 640, 400, 255, 256, "640 x 400 SVGA")},
    {"SVGA256", MODE(0, 2, 640, 480, 255, 256, "640 x 480 SVGA")},
    {"SVGA256", MODE(0, 3, 800, 600, 255, 256, "800 x 600 SVGA")},
    {"SVGA256", MODE(0, 4, 1024, 768, 255, 256, "1024 x 768 SVGA")},
};
#undef MODE

constexpr int MAX_USER_DRIVERS = 10;
struct UserDriver { char name[16]; int (*detect)(); };
UserDriver user_drivers[MAX_USER_DRIVERS];
int user_driver_count = 0;

bool same_name(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

bool known_user_driver(const char* name) {
    for (const auto& m : USER_MODES)
        if (same_name(m.driver_name, name)) return true;
    return false;
}

const ModeInfo* find_mode(int driver, int mode) {
    if (driver >= GR_USER_DRIVER) {
        int slot = driver - GR_USER_DRIVER;
        if (slot >= user_driver_count) return nullptr;
        for (const auto& m : USER_MODES)
            if (same_name(m.driver_name, user_drivers[slot].name) && m.info.mode == mode) return &m.info;
        return nullptr;
    }
    for (const auto& m : BUILT_IN_MODES)
        if (m.driver == driver && m.mode == mode) return &m;
    return nullptr;
}

bool driver_exists(int driver) {
    if (driver >= GR_USER_DRIVER) return driver - GR_USER_DRIVER < user_driver_count;
    for (const auto& m : BUILT_IN_MODES)
        if (m.driver == driver) return true;
    return false;
}

void reset_drawing_state(State& s) {
    s.vp_left = 0;
    s.vp_top = 0;
    s.vp_right = s.info.width - 1;
    s.vp_bottom = s.info.height - 1;
    s.vp_clip = true;
    s.colour = s.info.max_colour;
    s.write_mode = COPY_PUT;
    s.fill_pattern = SOLID_FILL;
    s.fill_colour = s.info.max_colour;
    s.h_justify = LEFT_TEXT;
    s.v_justify = TOP_TEXT;
    s.font = DEFAULT_FONT;
    s.direction = 0;
    s.char_size = 1;
    s.mult_x = s.div_x = s.mult_y = s.div_y = 1;
}

void load_palette(EmulatedScreen& scr, const ModeInfo& info) {
    std::memset(scr.palette, 0, sizeof scr.palette);
    auto set = [&](int i, const uint8_t* rgb) { std::memcpy(scr.palette[i], rgb, 3); };
    if (info.max_colour == 1) {
        set(1, EGA_PALETTE[15]);
    } else if (info.max_colour == 3) {            // CGA palette 1
        set(1, EGA_PALETTE[11]);
        set(2, EGA_PALETTE[13]);
        set(3, EGA_PALETTE[15]);
    } else {
        for (int i = 0; i < 16; ++i) set(i, EGA_PALETTE[i]);
    }
}

// Graphics opened (traces "graphics WxHxC NAME"), about to close (the
// TELURA_DUMP_CLOSE dump) and closed (traces "text").
void on_graphics_opened() {
    EmulatedScreen& s = screen();
    s.graphics = true;
    trace("graphics " + std::to_string(s.width) + "x" + std::to_string(s.height) + "x" +
          std::to_string(s.colour_count) + " " + s.mode_name);
    mouse_mode_changed();
    mark_screen_changed();
}

void on_graphics_closing() {
    const std::string& prefix = platform_settings().dump_close;
    if (prefix.empty() || !screen().graphics) return;
    std::string why;
    std::string path = screens_folder() + prefix + std::to_string(++state().close_dumps) + ".png";
    if (!write_png_dump(path, why)) {
        std::fprintf(stderr, "telura: %s\n", why.c_str());
        host_stop(HostStop::DumpFailed, 255);
    }
}

void on_graphics_closed() {
    // Back in the 80 x 25 text mode: as after setting the mode, the text
    // screen is blank with the cursor at the top left in its default shape.
    EmulatedScreen& s = screen();
    s.graphics = false;
    std::memset(s.chars, ' ', sizeof s.chars);
    std::memset(s.attrs, 0x07, sizeof s.attrs);
    s.cursor_col = s.cursor_row = 0;
    s.cursor_start = 6;
    s.cursor_end = 7;
    trace("text");
    mouse_mode_changed();
    mark_screen_changed();
}

}  // namespace

State& state() {
    static State s;
    return s;
}

void set_error(int code) { state().last_error = code; }

bool require_open() {
    if (state().open) return true;
    set_error(GR_NO_INIT);
    return false;
}

int mask_colour(int c) { return c & state().info.max_colour; }

Clip clip_rect() {
    const State& s = state();
    Clip c{0, 0, s.info.width - 1, s.info.height - 1};
    if (s.vp_clip) {
        c.left = std::max(c.left, s.vp_left);
        c.top = std::max(c.top, s.vp_top);
        c.right = std::min(c.right, s.vp_right);
        c.bottom = std::min(c.bottom, s.vp_bottom);
    }
    return c;
}

}  // namespace gfx

using namespace gfx;

int gr_register_resident_driver(int driver) {
    if (driver <= GR_DETECT || driver >= GR_USER_DRIVER || !driver_exists(driver)) {
        set_error(GR_INVALID_DRIVER);
        return GR_INVALID_DRIVER;
    }
    return driver;
}

int gr_register_resident_font(int font) {
    if (font != DEFAULT_FONT && font != TRIPLEX_FONT) {
        set_error(GR_INVALID_FONT);
        return GR_INVALID_FONT;
    }
    return font;
}

int gr_install_user_driver(const char* name, int (*detect)()) {
    if (!name || !known_user_driver(name)) {
        set_error(GR_FILE_NOT_FOUND);
        return GR_FILE_NOT_FOUND;
    }
    for (int i = 0; i < user_driver_count; ++i)
        if (same_name(user_drivers[i].name, name)) {
            user_drivers[i].detect = detect;
            return GR_USER_DRIVER + i;
        }
    if (user_driver_count == MAX_USER_DRIVERS) {
        set_error(GR_ERROR);
        return GR_ERROR;
    }
    UserDriver& d = user_drivers[user_driver_count];
    std::snprintf(d.name, sizeof d.name, "%s", name);
    d.detect = detect;
    return GR_USER_DRIVER + user_driver_count++;
}

void gr_detect(int& driver, int& mode) {
    driver = GR_VGA;
    mode = 2;
}

void gr_open(int& driver, int& mode, const char* /*driver_path: drivers are built in*/) {
    set_error(GR_OK);   // the result tells of this opening only
    if (driver == GR_DETECT) {
        bool found = false;
        for (int i = 0; i < user_driver_count && !found; ++i) {
            int m = user_drivers[i].detect ? user_drivers[i].detect() : 0;
            if (m >= 0) {
                driver = GR_USER_DRIVER + i;
                mode = m;
                found = true;
            }
        }
        if (!found) gr_detect(driver, mode);
    }
    if (!driver_exists(driver)) {
        set_error(GR_INVALID_DRIVER);
        driver = GR_INVALID_DRIVER;
        return;
    }
    const ModeInfo* info = find_mode(driver, mode);
    if (!info) {
        set_error(GR_INVALID_MODE);
        driver = GR_INVALID_MODE;
        return;
    }
    State& s = state();
    s.info = *info;
    s.info.driver = driver;
    s.open = true;
    reset_drawing_state(s);

    EmulatedScreen& scr = screen();
    scr.graphics = true;
    scr.width = info->width;
    scr.height = info->height;
    scr.pixels.assign(static_cast<size_t>(info->width) * info->height, 0);
    load_palette(scr, *info);
    scr.colour_count = std::max(info->palette_size, info->max_colour + 1);
    scr.aspect = static_cast<double>(info->y_aspect) / info->x_aspect;
    scr.mode_name = info->name;
    mark_screen_changed();
    on_graphics_opened();
}

void gr_close() {
    State& s = state();
    if (!s.open) return;
    on_graphics_closing();
    s.open = false;
    EmulatedScreen& scr = screen();
    scr.graphics = false;
    std::memset(scr.chars, ' ', sizeof scr.chars);
    std::memset(scr.attrs, 7, sizeof scr.attrs);
    scr.cursor_col = scr.cursor_row = 0;
    scr.pixels.clear();
    scr.width = scr.height = 0;
    mark_screen_changed();
    on_graphics_closed();
}

int gr_result() {
    int e = state().last_error;
    state().last_error = GR_OK;
    return e;
}

const char* gr_error_message(int code) {
    switch (code) {
    case GR_OK: return "No error";
    case GR_NO_INIT: return "Graphics not initialized";
    case GR_NOT_DETECTED: return "No graphics hardware detected";
    case GR_FILE_NOT_FOUND: return "Device driver not found";
    case GR_INVALID_DRIVER: return "Invalid device driver";
    case GR_INVALID_MODE: return "Invalid graphics mode for the selected driver";
    case GR_ERROR: return "Graphics error";
    case GR_INVALID_FONT: return "Invalid font number";
    default: return "Unknown graphics error";
    }
}

int gr_driver() { return state().open ? state().info.driver : 0; }
int gr_graph_mode() { return state().open ? state().info.mode : 0; }
int gr_max_x() { return state().open ? state().info.width - 1 : 0; }
int gr_max_y() { return state().open ? state().info.height - 1 : 0; }

void gr_aspect_ratio(int& x_factor, int& y_factor) {
    x_factor = state().open ? state().info.x_aspect : 10000;
    y_factor = state().open ? state().info.y_aspect : 10000;
}

int gr_max_colour() { return state().open ? state().info.max_colour : 0; }
int gr_palette_size() { return state().open ? state().info.palette_size : 0; }
const char* gr_mode_name() { return state().open ? state().info.name : ""; }

void gr_set_rgb_palette(int index, int red, int green, int blue) {
    if (!require_open()) return;
    if (index < 0 || index > 255) {
        set_error(GR_ERROR);
        return;
    }
    auto dac = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 63)); };
    uint8_t* e = screen().palette[index];
    e[0] = dac(red);
    e[1] = dac(green);
    e[2] = dac(blue);
    mark_screen_changed();
}

void gr_set_colour(int colour) {
    if (!require_open()) return;
    state().colour = mask_colour(colour);
}

int gr_colour() { return state().colour; }

void gr_set_write_mode(int mode) {
    if (mode != COPY_PUT && mode != XOR_PUT) {
        set_error(GR_ERROR);
        return;
    }
    state().write_mode = mode;
}

void gr_set_fill_style(int pattern, int colour) {
    if (!require_open()) return;
    if (pattern != EMPTY_FILL && pattern != SOLID_FILL) {
        set_error(GR_ERROR);
        return;
    }
    state().fill_pattern = pattern;
    state().fill_colour = mask_colour(colour);
}

void gr_set_viewport(int left, int top, int right, int bottom, bool clip) {
    if (!require_open()) return;
    State& s = state();
    if (left < 0 || top < 0 || right >= s.info.width || bottom >= s.info.height || left > right ||
        top > bottom) {
        set_error(GR_ERROR);
        return;
    }
    s.vp_left = left;
    s.vp_top = top;
    s.vp_right = right;
    s.vp_bottom = bottom;
    s.vp_clip = clip;
}

void gr_get_viewport(int& left, int& top, int& right, int& bottom, bool& clip) {
    const State& s = state();
    left = s.vp_left;
    top = s.vp_top;
    right = s.vp_right;
    bottom = s.vp_bottom;
    clip = s.vp_clip;
}

void gr_clear_viewport() {
    if (!require_open()) return;
    State& s = state();
    EmulatedScreen& scr = screen();
    for (int y = s.vp_top; y <= s.vp_bottom; ++y)
        std::fill_n(scr.pixels.begin() + static_cast<size_t>(y) * s.info.width + s.vp_left,
                    s.vp_right - s.vp_left + 1, uint8_t{0});
    mark_screen_changed();
}

void gr_clear_device() {
    if (!require_open()) return;
    State& s = state();
    std::fill(screen().pixels.begin(), screen().pixels.end(), uint8_t{0});
    s.vp_left = s.vp_top = 0;
    s.vp_right = s.info.width - 1;
    s.vp_bottom = s.info.height - 1;
    s.vp_clip = true;
    mark_screen_changed();
}

}  // namespace pc
