// The window backend (SDL2). The emulated screen is shown as a 4:3 picture
// that fits the window (see window_scale.h), letterboxed in black. Text mode
// draws the 8 x 16 font with blinking attributes and a blinking cursor; the
// mouse pointer is drawn over the picture, never into it.
//
// Frames are presented when something changed, at most once a refresh of
// the display; only the changed part of the picture is sent to the window,
// so that a blinking cursor costs little. Waits sleep on the event queue; a
// running display is paced (TELURA_FPS) by sleeping there at each frame end.
//
// Host keys, never passed to the program: Alt+Enter and F11 fullscreen,
// Ctrl+F5 screenshot, Ctrl+F6 recording a film, Ctrl+F8 speaker off and on,
// Ctrl+F10 pointer release.
//
// In a web browser (emscripten) the window is the page's canvas: every wait
// suspends the program and lets the browser run until input or the next
// present is due, and the canvas is the page's size (`fit`) or, with a
// factor, that many times the screen mode's own size.
// What a host key did is said for a few seconds in the window's title (and
// on the error output); while the pointer is captured the title says how to
// release it.
#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clocks.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/frame_pacer.h"
#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/platform_settings.h"
#include "platform/pointer_capture.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"
#include "platform/screen_recorder.h"
#include "platform/screenshot.h"
#include "platform/text_cells.h"
#include "platform/trace.h"
#include "platform/user_folders.h"
#include "platform/window_scale.h"
#include "platform/web_page.h"
#include "platform/window_icon.h"

namespace pc {

namespace {

const double TEXT_BLINK_HALF = 16.0 / 70.0;     // seconds on, then off: the VGA's rate
const double CURSOR_BLINK_HALF = 8.0 / 70.0;
const int IDLE_SLICE_MS = 50;                    // longest sleep of one wait
const double TITLE_NOTE_SECONDS = 3.0;
const char* const TITLE = "TELURA";
const char* const CAPTURED_NOTE = "Ctrl+F10 releases the pointer";
const char* const RECORDING_NOTE = "recording (Ctrl+F6 stops)";

// SDL's video drivers that show nothing: used only when asked for by name
// (SDL_VIDEODRIVER), never as the fall-back for a display that is not there.
bool driver_shows_nothing(const char* driver) {
    if (!driver) return true;
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, name) == 0) return true;
    return false;
}

// Why no window opened on the displays the user set.
std::string no_display(const PlatformSettings& settings) {
    std::string named;
    if (!settings.display.empty()) named = "DISPLAY=" + settings.display;
    if (!settings.wayland_display.empty())
        named += (named.empty() ? "" : " or ") + std::string("WAYLAND_DISPLAY=") + settings.wayland_display;
    if (named.empty()) return "cannot open the window: DISPLAY and WAYLAND_DISPLAY are unset or empty";
    return "cannot open the window: no display answers at " + named;
}

// The arrow drawn over graphics: 'B' black outline, 'W' white inside.
const char* const ARROW[] = {
    "B", "BB", "BWB", "BWWB", "BWWWB", "BWWWWB", "BWWWWWB", "BWWWWWWB", "BWWWWWWWB",
    "BWWWWWWWWB", "BWWWWWBBBBB", "BWWBWWB", "BWB BWWB", "BB  BWWB", "B    BWWB", "     BWWB",
    "      BB",
};

double seconds_now() {
    static const Uint64 origin = SDL_GetPerformanceCounter();
    return static_cast<double>(SDL_GetPerformanceCounter() - origin) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// DOS scan codes of the keys that give no text.
int extended_scan(SDL_Keycode key, Uint16 mod) {
    bool numpad_as_arrows = !(mod & KMOD_NUM);
    switch (key) {
        case SDLK_UP: return 72;
        case SDLK_DOWN: return 80;
        case SDLK_LEFT: return 75;
        case SDLK_RIGHT: return 77;
        case SDLK_HOME: return 71;
        case SDLK_END: return 79;
        case SDLK_PAGEUP: return 73;
        case SDLK_PAGEDOWN: return 81;
        case SDLK_INSERT: return 82;
        case SDLK_DELETE: return 83;
        case SDLK_F12: return 134;
        default: break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + static_cast<int>(key - SDLK_F1);
    if (numpad_as_arrows) {
        switch (key) {
            case SDLK_KP_8: return 72;
            case SDLK_KP_2: return 80;
            case SDLK_KP_4: return 75;
            case SDLK_KP_6: return 77;
            case SDLK_KP_7: return 71;
            case SDLK_KP_1: return 79;
            case SDLK_KP_9: return 73;
            case SDLK_KP_3: return 81;
            case SDLK_KP_0: return 82;
            case SDLK_KP_PERIOD: return 83;
            default: break;
        }
    }
    return -1;
}

// Colour a / 256 of the way from p to q (XRGB pixels).
inline uint32_t mix(uint32_t p, uint32_t q, unsigned a) {
    const unsigned b = 256 - a;
    uint32_t rb = (p & 0xFF00FFu) * b + (q & 0xFF00FFu) * a;
    uint32_t g = (p & 0x00FF00u) * b + (q & 0x00FF00u) * a;
    return ((rb >> 8) & 0xFF00FFu) | ((g >> 8) & 0x00FF00u);
}

class SdlBackend : public Backend, private PacingHost {
public:
    bool open(std::string& why);
    ~SdlBackend() override { close(); }

    void ask(Ask kind) override;
    void frame_end() override;
    void delay(int ms, bool waits) override;
    void sound(int hz) override;
    void keep_alive(int ms) override;
    void close() override;
    void record(const std::string& path) override;
    void end_recording() override;

private:
    // PacingHost
    double now() override { return seconds_now(); }
    bool wait_for_input(double seconds) override;

    void pump();
    void poll(bool force);
    void handle(const SDL_Event& e);
    void key_down(const SDL_KeyboardEvent& k);
    bool host_key(SDL_Keycode key, Uint16 mod);
    void pointer_at(int wx, int wy);
    void pointer_by(int dx, int dy);
    void pointer_to(int wx, int wy);
    bool host_pointer(int& x, int& y);
    void follow_absolute_pointer(double now);
    void update_pointer_mode(double now);
    void sleep_events(double seconds);
    double next_due() const;
    bool wants_present(double now);
    bool present_due(double now) const;
    void present(double now);
    void layout();
    void set_icon();
    void toggle_fullscreen();
    void take_screenshot();
    void toggle_sound();
    void toggle_capture();
    void toggle_recording();
    void film_ended(const FilmEnd& end);
    // "TELURA - NOTE" in the title for a few seconds.
    void note_in_title(const std::string& note);
    void update_title(double now);
    struct Box {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        void widen(int a, int b, int c, int d) {
            x0 = std::min(x0, a);
            y0 = std::min(y0, b);
            x1 = std::max(x1, c);
            y1 = std::max(y1, d);
        }
    };
    void build_picture(Box& box);
    static void audio_callback(void* self, Uint8* stream, int len);

    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;              // window-sized, 32-bit
    ScaleSetting scale_;
    double refresh_ = 1.0 / 60.0;
    FramePacer pacer_;
    double last_pump_ = -1.0, last_present_ = -1.0, last_frame_end_ = -1.0;
    // Tests between two looks at the host: grows while tests come quickly.
    int test_stride_ = 1;
    double last_test_look_ = 0.0;
    bool input_arrived_ = false;                 // a key or button came in
    double last_yield_ = 0.0;                    // in a browser: when it last had its turn
    bool full_redraw_ = true;
    uint64_t shown_generation_ = ~0ull;
    int shown_text_phase_ = -1, shown_cursor_phase_ = -1;
    bool blink_matters_ = false;                 // the shown text has blink or a cursor

    // The picture at the screen's own size, as last shown, and where it sits.
    std::vector<uint32_t> picture_;
    int pic_w_ = 0, pic_h_ = 0;
    bool pic_graphics_ = false;
    uint32_t cell_key_[25][80] = {};             // what each text cell shows
    std::vector<uint8_t> shown_index_;           // graphics: the colour indices shown
    uint8_t shown_palette_[256][3] = {};
    int arrow_top_ = -1, arrow_bottom_ = -1;     // rows the arrow was drawn over
    SDL_Rect dest_{0, 0, 0, 0};
    AxisMap x_axis_, y_axis_;                    // window column/row -> picture column/row
    std::vector<uint32_t> row_a_, row_b_;

    // The host pointer.
    PointerCapture capture_;
    bool relative_ = false;                      // SDL's relative mode is on
    int host_cursor_ = -1;                       // shown (1) or hidden (0) over the window
    int swallowed_buttons_ = 0;                  // presses that captured the pointer
    double pointer_x_ = 0, pointer_y_ = 0;        // driver coordinates with fractions
    double motion_x_ = 0, motion_y_ = 0;          // captured motion not yet a whole unit
    // An absolute pointer while captured: where the host pointer stood last
    // (window pixels), when it was last looked at, and when a mouse last
    // sent relative motion.
    int global_x_ = 0, global_y_ = 0;
    double last_global_look_ = -1.0, last_relative_motion_ = -1.0;

    // Films of the screen, at the window's pace.
    std::unique_ptr<ScreenRecorder> recorder_;

    // The title: "recording" while a film is recorded, then a note of a
    // host key until its time is up, else the captured pointer's note.
    std::string title_note_, shown_title_ = TITLE;
    double title_note_until_ = -1.0;

    SDL_AudioDeviceID audio_ = 0;
    bool audio_failed_ = false;
    bool muted_ = false;
    int asked_hz_ = 0;
    std::atomic<int> tone_hz_{0};
    double tone_phase_ = 0;
    int audio_rate_ = 44100;
};

bool SdlBackend::open(std::string& why) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's own framebuffer (shared memory on X11): small updates of a
    // blinking cursor stay small, and no OpenGL worker threads are started.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const PlatformSettings& settings = platform_settings();
    scale_.factor = settings.scale;
    muted_ = !settings.sound;
    const bool fullscreen = settings.fullscreen;
    // SDL reads SDL_VIDEODRIVER itself; its hint says whether one was asked for.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driver_asked = asked && *asked;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = driver_asked ? std::string("cannot open the window: ") + SDL_GetError()
                           : no_display(settings);
        return false;
    }
    if (!driver_asked && driver_shows_nothing(SDL_GetCurrentVideoDriver())) {
        // A display variable naming no server (a stale one after an ssh
        // session, a compositor that is not running): SDL would draw into
        // memory, and the user would wait for a window that never comes.
        why = no_display(settings);
        SDL_Quit();
        return false;
    }
    SDL_DisplayMode mode;
    int display_rate = 60;                       // a display that reports none: a virtual X server
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) display_rate = mode.refresh_rate;
    refresh_ = 1.0 / display_rate;
    pacer_.set_rate(settings.fps >= 0 ? settings.fps : display_rate);
    recorder_.reset(new ScreenRecorder(FilmPace::Clock, pacer_.rate() > 0 ? pacer_.rate() : display_rate));
    recorder_->on_end([this](const FilmEnd& end) { film_ended(end); });

    SDL_Rect usable{0, 0, 640, 480};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Room for the window's frame and title bar.
    Size room{std::max(usable.w - 16, 320), std::max(usable.h - 48, 240)};
    bool reduced = false;
    Size start = start_window_size(scale_, room, reduced);
    if (reduced)
        std::fprintf(stderr, "telura: TELURA_SCALE=%d does not fit the desktop (%dx%d); the window starts at %dx%d\n",
                     scale_.factor, usable.w, usable.h, start.w, start.h);
    window_ = SDL_CreateWindow("TELURA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.w, start.h,
                               SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) {
        why = std::string("cannot open the window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    set_icon();
    SDL_StartTextInput();
    layout();
    poll(true);
    return true;
}

// The 16 x 16 icon shown at 64 x 64 with whole pixels.
void SdlBackend::set_icon() {
    const int k = 4, n = WINDOW_ICON_SIZE * k;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_LockSurface(icon);
    for (int y = 0; y < n; ++y) {
        auto* line = static_cast<uint8_t*>(icon->pixels) + static_cast<size_t>(y) * icon->pitch;
        for (int x = 0; x < n; ++x)
            std::memcpy(line + 4 * x, WINDOW_ICON_PALETTE[WINDOW_ICON_PIXELS[y / k][x / k]], 4);
    }
    SDL_UnlockSurface(icon);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::close() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    audio_ = 0;
    // Stop the audio threads before the window goes: a device event they post
    // wakes the event wait by a message to the window, which must still exist.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (canvas_) SDL_FreeSurface(canvas_);
    canvas_ = nullptr;
    if (window_) {
        if (relative_) {
            SDL_SetRelativeMouseMode(SDL_FALSE);
            SDL_SetWindowMouseGrab(window_, SDL_FALSE);
        }
        // The window closes only as the process ends, and the display server
        // takes it down with the connection. It is not destroyed here: a
        // wake-up message SDL sends to the window on its second connection
        // could then meet a window already gone, and Xlib ends the process
        // with status 1 for that error (seen when the close button is used).
        window_ = nullptr;
    }
}

// Window size -> the 4:3 picture rectangle.
void SdlBackend::layout() {
    if (!window_) return;
#ifdef __EMSCRIPTEN__
    // A factor: the canvas is the mode's own size times it, the picture unscaled.
    if (scale_.factor > 0 && pic_w_ > 0) {
        int cw, ch;
        SDL_GetWindowSize(window_, &cw, &ch);
        if (cw != pic_w_ * scale_.factor || ch != pic_h_ * scale_.factor)
            SDL_SetWindowSize(window_, pic_w_ * scale_.factor, pic_h_ * scale_.factor);
    }
#endif
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    int ww = surface->w, wh = surface->h;
    if (!canvas_ || canvas_->w != ww || canvas_->h != wh) {
        if (canvas_) SDL_FreeSurface(canvas_);
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_XRGB8888);
    }
    Rect r = picture_rect(scale_, Size{ww, wh});
#ifdef __EMSCRIPTEN__
    if (scale_.factor > 0) r = Rect{0, 0, ww, wh};
#endif
    dest_ = SDL_Rect{r.x, r.y, r.w, r.h};
    full_redraw_ = true;
    x_axis_ = AxisMap{};
    y_axis_ = AxisMap{};
}

// Brings the picture (at the screen's own size) up to date and widens `box`
// (x0, y0, x1, y1, inclusive) by what changed.
void SdlBackend::build_picture(Box& box) {
    const EmulatedScreen& s = screen();
    int pointer_x, pointer_y;
    mouse_pointer_position(pointer_x, pointer_y);
    bool pointer = mouse_pointer_shown();
    bool graphics = s.graphics && s.width > 0 && s.height > 0 &&
                    s.pixels.size() >= static_cast<size_t>(s.width) * s.height;
    int w = graphics ? s.width : 640, h = graphics ? s.height : 400;
    if (w != pic_w_ || h != pic_h_ || graphics != pic_graphics_) {
        pic_w_ = w;
        pic_h_ = h;
        pic_graphics_ = graphics;
        picture_.assign(static_cast<size_t>(w) * h, 0);
        shown_index_.clear();
        arrow_top_ = arrow_bottom_ = -1;
        std::memset(cell_key_, 0, sizeof cell_key_);
        box.widen(0, 0, w - 1, h - 1);
        layout();
    }
    auto rgb = [](const uint8_t* dac) {
        return (uint32_t((dac[0] & 63) * 255 / 63) << 16) | (uint32_t((dac[1] & 63) * 255 / 63) << 8) |
               uint32_t((dac[2] & 63) * 255 / 63);
    };
    if (graphics) {
        uint32_t colours[256];
        for (int i = 0; i < 256; ++i) colours[i] = rgb(s.palette[i]);
        // Rows whose colour indices are as last shown need no look, unless
        // the palette changed or the arrow stood there.
        bool same_colours = shown_index_.size() == picture_.size() &&
                            std::memcmp(shown_palette_, s.palette, sizeof shown_palette_) == 0;
        if (!same_colours) shown_index_.assign(picture_.size(), 0);
        std::memcpy(shown_palette_, s.palette, sizeof shown_palette_);
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = &s.pixels[static_cast<size_t>(y) * w];
            uint8_t* seen = &shown_index_[static_cast<size_t>(y) * w];
            bool under_arrow = y >= arrow_top_ && y <= arrow_bottom_;
            if (same_colours && !under_arrow && std::memcmp(src, seen, static_cast<size_t>(w)) == 0) continue;
            std::memcpy(seen, src, static_cast<size_t>(w));
            uint32_t* dst = &picture_[static_cast<size_t>(y) * w];
            int first = -1, last = -1;
            for (int x = 0; x < w; ++x) {
                uint32_t c = colours[src[x]];
                if (dst[x] != c) {
                    dst[x] = c;
                    if (first < 0) first = x;
                    last = x;
                }
            }
            if (first >= 0) box.widen(first, y, last, y);
        }
        if (pointer) {
            const int rows = static_cast<int>(sizeof ARROW / sizeof ARROW[0]);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; ARROW[r][c]; ++c) {
                    int x = pointer_x + c, y = pointer_y + r;
                    if (ARROW[r][c] == ' ' || x < 0 || y < 0 || x >= w || y >= h) continue;
                    picture_[static_cast<size_t>(y) * w + x] = ARROW[r][c] == 'W' ? 0xFFFFFF : 0x000000;
                }
            box.widen(std::max(pointer_x, 0), std::max(pointer_y, 0), std::min(pointer_x + 11, w - 1),
                      std::min(pointer_y + rows, h - 1));
            arrow_top_ = pointer_y;
            arrow_bottom_ = pointer_y + rows - 1;
        } else {
            arrow_top_ = arrow_bottom_ = -1;
        }
        blink_matters_ = false;
        return;
    }
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = rgb(EGA_PALETTE[i]);
    double now = seconds_now();
    bool text_on = static_cast<long>(now / TEXT_BLINK_HALF) % 2 == 0;
    bool cursor_on = static_cast<long>(now / CURSOR_BLINK_HALF) % 2 == 0;
    bool cursor_visible = !(s.cursor_start & 0x20) && s.cursor_start <= s.cursor_end &&
                          s.cursor_row >= 0 && s.cursor_row < 25 && s.cursor_col >= 0 && s.cursor_col < 80;
    int first_line = std::min(s.cursor_start & 0x1F, 7) * 2, last_line = std::min(s.cursor_end & 0x1F, 7) * 2 + 1;
    int pointer_col = pointer ? pointer_x / 8 : -1, pointer_row = pointer ? pointer_y / 8 : -1;
    bool any_blink = false;
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            int attr = s.attrs[row][col];
            if (row == pointer_row && col == pointer_col) attr ^= 0x77;
            int fg = attr & 15, bg = (attr >> 4) & 7;
            if (attr & 0x80) {
                any_blink = true;
                if (!text_on) fg = bg;
            }
            bool cursor_here = cursor_visible && cursor_on && row == s.cursor_row && col == s.cursor_col;
            // What the cell shows; 0 means not drawn yet.
            uint32_t key = 1u | uint32_t(s.chars[row][col]) << 1 | uint32_t(fg) << 9 | uint32_t(bg) << 13 |
                           (cursor_here ? uint32_t(1 + first_line + 16 * last_line) << 16 : 0u);
            if (cell_key_[row][col] == key) continue;
            cell_key_[row][col] = key;
            paint_text_cell(&picture_[static_cast<size_t>(row * 16) * w + col * 8], static_cast<size_t>(w),
                            s.chars[row][col], colours[fg], colours[bg], cursor_here ? first_line : 16,
                            cursor_here ? last_line : -1);
            box.widen(col * 8, row * 16, col * 8 + 7, row * 16 + 15);
        }
    blink_matters_ = any_blink || cursor_visible;
}

bool SdlBackend::wants_present(double now) {
    if (full_redraw_ || screen().generation != shown_generation_) return true;
    if (!blink_matters_ || screen().graphics) return false;
    return static_cast<int>(static_cast<long>(now / TEXT_BLINK_HALF) % 2) != shown_text_phase_ ||
           static_cast<int>(static_cast<long>(now / CURSOR_BLINK_HALF) % 2) != shown_cursor_phase_;
}

// At most one present a refresh of the display (or a frame of a faster pace).
bool SdlBackend::present_due(double now) const {
    double gap = refresh_;
    if (pacer_.rate() > 0) gap = std::min(gap, 1.0 / pacer_.rate());
    return full_redraw_ || now - last_present_ >= gap * 0.9;
}

void SdlBackend::present(double now) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) layout();
    if (!canvas_) return;
    uint64_t generation = screen().generation;
    Box box;
    build_picture(box);
    int w = pic_w_, h = pic_h_;
    if (x_axis_.from.empty()) {
        x_axis_ = sharp_axis(w, dest_.w);
        y_axis_ = sharp_axis(h, dest_.h);
        row_a_.resize(dest_.w);
        row_b_.resize(dest_.w);
    }
    if (full_redraw_) {
        SDL_FillRect(canvas_, nullptr, 0);
        box.widen(0, 0, w - 1, h - 1);
    }
    SDL_Rect changed{0, 0, 0, 0};
    if (box.x1 >= box.x0 && box.y1 >= box.y0 && dest_.w > 0 && dest_.h > 0) {
        // The window rows and columns that show a picture pixel in the box.
        int wx0, wx1, wy0, wy1;
        x_axis_.outputs_of(box.x0, box.x1, wx0, wx1);
        y_axis_.outputs_of(box.y0, box.y1, wy0, wy1);
        SDL_LockSurface(canvas_);
        auto* base = static_cast<uint8_t*>(canvas_->pixels);
        // One source row scaled across the changed columns.
        auto scale_row = [&](int src_row, uint32_t* out) {
            const uint32_t* src = &picture_[static_cast<size_t>(src_row) * w];
            for (int x = wx0; x < wx1; ++x) {
                int f = x_axis_.from[x];
                out[x] = x_axis_.weight[x] ? mix(src[f], src[f + 1], x_axis_.weight[x]) : src[f];
            }
        };
        for (int y = wy0; y < wy1; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(dest_.y + y) * canvas_->pitch) + dest_.x;
            int f = y_axis_.from[y];
            unsigned a = y_axis_.weight[y];
            if (!a) {
                scale_row(f, line);
                continue;
            }
            scale_row(f, row_a_.data());
            scale_row(f + 1, row_b_.data());
            for (int x = wx0; x < wx1; ++x) line[x] = mix(row_a_[x], row_b_[x], a);
        }
        SDL_UnlockSurface(canvas_);
        changed = SDL_Rect{dest_.x + wx0, dest_.y + wy0, wx1 - wx0, wy1 - wy0};
    }
    if (full_redraw_) changed = SDL_Rect{0, 0, canvas_->w, canvas_->h};
    if (changed.w > 0 && changed.h > 0) {
        SDL_Rect r = changed;
        SDL_BlitSurface(canvas_, &r, surface, &r);
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    shown_generation_ = generation;
    if (recorder_) recorder_->presented(now);
    shown_text_phase_ = static_cast<int>(static_cast<long>(now / TEXT_BLINK_HALF) % 2);
    shown_cursor_phase_ = static_cast<int>(static_cast<long>(now / CURSOR_BLINK_HALF) % 2);
    full_redraw_ = false;
    last_present_ = now;
}

// When the picture will next need presenting (a change waiting for the next
// refresh, or the next blink), in seconds from now; a large value when never.
double SdlBackend::next_due() const {
    double now = seconds_now();
    if (full_redraw_ || screen().generation != shown_generation_)
        return std::max(0.0, last_present_ + refresh_ - now);
    if (!blink_matters_ || screen().graphics) return 1e9;
    double half = CURSOR_BLINK_HALF;
    return (std::floor(now / half) + 1) * half - now;
}

// The host pointer over the picture, absolutely: window pixels -> driver
// coordinates.
void SdlBackend::pointer_at(int wx, int wy) {
    if (dest_.w <= 0 || dest_.h <= 0) return;
    int ew, eh;
    mouse_extent(ew, eh);
    double x = (wx - dest_.x) * static_cast<double>(ew) / dest_.w;
    double y = (wy - dest_.y) * static_cast<double>(eh) / dest_.h;
    int dx = static_cast<int>(std::floor(x)) - static_cast<int>(std::floor(pointer_x_));
    int dy = static_cast<int>(std::floor(y)) - static_cast<int>(std::floor(pointer_y_));
    pointer_x_ = x;
    pointer_y_ = y;
    mouse_moved(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), dx, dy);
}

// The captured pointer moved by window pixels: the same share of the
// emulated screen, so that a sweep across the picture crosses the screen.
void SdlBackend::pointer_by(int dx, int dy) {
    if (dest_.w <= 0 || dest_.h <= 0) return;
    int ew, eh;
    mouse_extent(ew, eh);
    motion_x_ += dx * static_cast<double>(ew) / dest_.w;
    motion_y_ += dy * static_cast<double>(eh) / dest_.h;
    int ux = static_cast<int>(std::trunc(motion_x_)), uy = static_cast<int>(std::trunc(motion_y_));
    motion_x_ -= ux;
    motion_y_ -= uy;
    if (ux || uy) mouse_move_by(ux, uy);
}

// A captured absolute pointer now stands at window pixel (wx, wy): the
// driver's pointer is brought there by motion counted as a mouse's would be,
// so that a program that keeps its arrow on the driver's pointer (pick mode)
// sees the arrow go where the pointer points.
void SdlBackend::pointer_to(int wx, int wy) {
    if (dest_.w <= 0 || dest_.h <= 0) return;
    int ew, eh, x, y;
    mouse_extent(ew, eh);
    mouse_pointer_position(x, y);
    const int dx = static_cast<int>(std::floor((wx - dest_.x) * static_cast<double>(ew) / dest_.w)) - x;
    const int dy = static_cast<int>(std::floor((wy - dest_.y) * static_cast<double>(eh) / dest_.h)) - y;
    motion_x_ = motion_y_ = 0;
    if (dx || dy) mouse_move_by(dx, dy);
}

// Where the host pointer stands in the window now (window pixels), asked of
// the display server: in relative mode SDL reports only the motion that
// mice send. False where that cannot be asked (not X11).
bool SdlBackend::host_pointer(int& x, int& y) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    ::Window root, child;
    int root_x, root_y;
    unsigned int buttons;
    return XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &root_x, &root_y, &x, &y,
                         &buttons) != 0;
#else
    (void)x;
    (void)y;
    return false;
#endif
}

// Tablets, VNC viewers and virtual machines' pointers move the host pointer
// to absolute positions and send no relative motion while it is captured:
// when the host pointer moved and no mouse has sent motion for a while, the
// program's pointer moves with it.
void SdlBackend::follow_absolute_pointer(double now) {
    if (now - last_global_look_ < 0.01) return;
    last_global_look_ = now;
    int x, y;
    if (!host_pointer(x, y) || (x == global_x_ && y == global_y_)) return;
    global_x_ = x;
    global_y_ = y;
    if (now - last_relative_motion_ < 0.15) return;     // a mouse moved it
    pointer_to(x, y);
}

// Capture follows what the program does with the mouse; the host cursor is
// hidden where the program's own pointer stands for it.
void SdlBackend::update_pointer_mode(double now) {
    const EmulatedScreen& s = screen();
    capture_.observe(now, s.graphics, mouse_motion_reads());
    bool relative = capture_.captured();
    if (relative != relative_) {
        relative_ = relative;
        // Kept inside the window too, so that a click never lands elsewhere.
        SDL_SetWindowMouseGrab(window_, relative ? SDL_TRUE : SDL_FALSE);
        SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
        motion_x_ = motion_y_ = 0;
        if (relative) host_pointer(global_x_, global_y_);
        if (!relative && dest_.w > 0 && dest_.h > 0) {
            // The hand goes on from where the program's pointer is.
            int x, y, ew, eh;
            mouse_pointer_position(x, y);
            mouse_extent(ew, eh);
            SDL_WarpMouseInWindow(window_, dest_.x + (x * dest_.w + dest_.w / 2) / std::max(ew, 1),
                                  dest_.y + (y * dest_.h + dest_.h / 2) / std::max(eh, 1));
        }
    }
    int cursor = !relative && !(s.graphics && mouse_pointer_shown() && !capture_.wanted());
    if (cursor != host_cursor_) {
        host_cursor_ = cursor;
        SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
    }
}

void SdlBackend::toggle_fullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    layout();
}

void SdlBackend::take_screenshot() {
    std::string why;
    std::string path = write_screenshot(why);
    if (path.empty()) {
        std::fprintf(stderr, "telura: %s\n", why.c_str());
        return;
    }
    std::fprintf(stderr, "telura: screenshot %s\n", path.c_str());
    trace("screenshot " + path);
    note_in_title("screenshot saved to " + home_shortened(path));
}

void SdlBackend::toggle_sound() {
    muted_ = !muted_;
    std::fprintf(stderr, "telura: sound %s\n", muted_ ? "off" : "on");
    note_in_title(muted_ ? "speaker off" : "speaker on");
    sound(asked_hz_);
}

void SdlBackend::toggle_capture() {
    const bool was = capture_.captured();
    capture_.toggle();
    update_pointer_mode(seconds_now());
    std::string note = capture_.captured() ? "pointer captured, Ctrl+F10 releases it"
                       : was               ? "pointer released, a click in the window captures it"
                                           : "the pointer is not captured";
    std::fprintf(stderr, "telura: %s\n", note.c_str());
    note_in_title(note);
}

void SdlBackend::note_in_title(const std::string& note) {
    title_note_ = note;
    title_note_until_ = seconds_now() + TITLE_NOTE_SECONDS;
    update_title(seconds_now());
}

void SdlBackend::update_title(double now) {
    if (!window_) return;
    std::string title = TITLE;
    if (recorder_ && recorder_->recording()) title += std::string(" - ") + RECORDING_NOTE;
    if (now < title_note_until_) title += " - " + title_note_;
    else if (capture_.captured()) title += std::string(" - ") + CAPTURED_NOTE;
    if (title == shown_title_) return;
    shown_title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

// Ctrl+F6: a film into the videos folder, named by the time it starts.
void SdlBackend::toggle_recording() {
    if (recorder_->recording()) {
        recorder_->stop_soon(seconds_now());
        update_title(seconds_now());
        return;
    }
    std::string why;
    std::string path = claim_screenshot_path(film_folder(), host_local_time(), why, ".mp4");
    if (path.empty()) {
        film_ended(FilmEnd{"", false, why});
        std::fprintf(stderr, "telura: no film: %s\n", why.c_str());
        return;
    }
    if (recorder_->start(path, seconds_now())) {
        std::fprintf(stderr, "telura: recording %s\n", path.c_str());
        recorder_->presented(seconds_now());     // the picture on the screen as the film begins
        update_title(seconds_now());
    } else {
        std::remove(path.c_str());               // the empty file that held the name
    }
}

// The end of a film, in the title (its line on the error output is written).
void SdlBackend::film_ended(const FilmEnd& end) {
    if (!end.kept) note_in_title("no film: " + end.why);
    else if (end.why.empty()) note_in_title("film saved to " + home_shortened(end.path));
    else note_in_title("recording stopped early (" + end.why + "); the part recorded is in " +
                       home_shortened(end.path));
}

void SdlBackend::record(const std::string& path) {
    if (recorder_ && recorder_->start(film_path_of(path, screens_folder()), seconds_now())) update_title(seconds_now());
}

void SdlBackend::end_recording() {
    if (recorder_) recorder_->stop(seconds_now());
}

// The window's own keys, never passed to the program.
bool SdlBackend::host_key(SDL_Keycode key, Uint16 mod) {
    bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT;
    if ((alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) || key == SDLK_F11) {
        toggle_fullscreen();
        return true;
    }
    if (alt && key == SDLK_F4) {                 // as the close button
        request_close();
        input_arrived_ = true;
        return true;
    }
    if (!ctrl) return false;
    switch (key) {
        case SDLK_F5: take_screenshot(); return true;
        case SDLK_F6: toggle_recording(); return true;
        case SDLK_F8: toggle_sound(); return true;
        case SDLK_F10: toggle_capture(); return true;
        default: return false;
    }
}

void SdlBackend::key_down(const SDL_KeyboardEvent& k) {
    SDL_Keycode key = k.keysym.sym;
    Uint16 mod = k.keysym.mod;
    if (host_key(key, mod)) return;
    input_arrived_ = true;
    bool ctrl = mod & KMOD_CTRL;
    if (ctrl && (key == SDLK_c || key == SDLK_PAUSE || key == SDLK_CANCEL)) {
        request_break();
        return;
    }
    switch (key) {
        case SDLK_ESCAPE: push_key(27, true); return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: push_key(13, true); return;
        case SDLK_BACKSPACE: push_key(8, true); return;
        case SDLK_TAB:
            if (mod & KMOD_SHIFT) push_extended_key(15, true);
            else push_key(9, true);
            return;
        default: break;
    }
    int scan = extended_scan(key, mod);
    if (scan >= 0) {
        push_extended_key(scan, true);
        return;
    }
    if (ctrl && key >= SDLK_a && key <= SDLK_z) push_key(static_cast<int>(key - SDLK_a) + 1, true);
}

void SdlBackend::handle(const SDL_Event& e) {
    switch (e.type) {
        // The close button (or the window manager's Alt+F4) ends the run at
        // once, as leaving through the exit question does: the platform
        // raises it when the events are taken in.
        case SDL_QUIT:
            request_close();
            input_arrived_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: layout(); break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED: full_redraw_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    capture_.focus(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                    update_pointer_mode(seconds_now());
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: key_down(e.key); break;
        case SDL_TEXTINPUT: {
            if (SDL_GetModState() & KMOD_CTRL) break;
            std::string text = e.text.text;
            for (size_t pos = 0; pos < text.size();) {
                int code = utf8_to_cp437(text, pos);
                if (code > 0) push_key(code, true);
            }
            input_arrived_ = true;
            break;
        }
        case SDL_MOUSEMOTION:
            if (relative_ && e.motion.which == SDL_TOUCH_MOUSEID) {   // a touch screen points
                pointer_to(e.motion.x, e.motion.y);
            } else if (relative_) {
                pointer_by(e.motion.xrel, e.motion.yrel);
                last_relative_motion_ = seconds_now();
            } else if (!capture_.wanted()) {
                pointer_at(e.motion.x, e.motion.y);
            }
            break;                               // released while the program reads motion: its arrow stays
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            if (button < 0) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down && capture_.press()) {      // this click captures the pointer
                swallowed_buttons_ |= 1 << button;
                update_pointer_mode(seconds_now());
                break;
            }
            if (!down && (swallowed_buttons_ & (1 << button))) {
                swallowed_buttons_ &= ~(1 << button);
                break;
            }
            if (capture_.wanted() && !relative_) break;   // released: the program's arrow stays
            if (!relative_) pointer_at(e.button.x, e.button.y);
            mouse_button_event(button, down);
            input_arrived_ = true;
            break;
        }
        default: break;
    }
}

void SdlBackend::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
#ifdef __EMSCRIPTEN__
    // The browser gives the locked pointer back on Esc or when the page is left.
    if (page_pointer_released() && capture_.captured()) toggle_capture();
#endif
    last_pump_ = seconds_now();
    update_pointer_mode(last_pump_);
    if (relative_) follow_absolute_pointer(last_pump_);
    if (recorder_) recorder_->check();
    update_title(last_pump_);
}

// Takes in events and presents when due. While a display runs its frames,
// its tests between stars present nothing (the picture is presented at the
// ends of frames, whole frames only), unless a frame takes long.
void SdlBackend::poll(bool force) {
    double now = seconds_now();
    if (!force && now - last_pump_ < 0.001) return;
#ifdef __EMSCRIPTEN__
    // Work that never waits (pick mode between keys, a search) still gives
    // the browser its turn, so that the page draws and input comes in.
    if (now - last_yield_ > 0.015) {
        page_yield();
        last_yield_ = now = seconds_now();
    }
#endif
    pump();
    bool mid_frame = !force && now - last_frame_end_ < 0.25 && now - last_present_ <= 0.1;
    if (!mid_frame && wants_present(now) && present_due(now)) present(now);
}

void SdlBackend::sleep_events(double seconds) {
    int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (ms < 0) ms = 0;
#ifdef __EMSCRIPTEN__
    // SDL's wait would spin: the page's own wait gives the browser its turn.
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) page_wait(ms);
    last_yield_ = seconds_now();
#else
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) handle(e);
#endif
    pump();
}

// The frame's end: the finished picture is presented, then the pace of the
// display waits for the next frame's turn.
void SdlBackend::frame_end() {
    double now = seconds_now();
    pump();
    if (wants_present(now) && present_due(now)) present(now);
#ifdef __EMSCRIPTEN__
    // Unless TELURA_FPS says otherwise, the browser paces: a frame a frame.
    if (platform_settings().fps < 0) {
        page_next_frame();
        last_yield_ = seconds_now();
        pump();
    } else
#endif
    pacer_.frame_end(*this);
    last_frame_end_ = last_test_look_ = seconds_now();
    set_test_credit(0);
}

bool SdlBackend::wait_for_input(double seconds) {
    double end = seconds_now() + seconds;
    input_arrived_ = false;
    for (;;) {
        double now = seconds_now();
        if (wants_present(now) && present_due(now)) present(now);
        double left = end - now;
        if (left <= 0) return false;
        sleep_events(std::min(left, next_due()));
        if (input_arrived_) return true;
    }
}

// A test between two stars costs a counter step (the credit); every so many
// tests, about once or twice a millisecond of work, the clock is read, and
// at most once a millisecond the host's events are taken in.
void SdlBackend::ask(Ask kind) {
    if (kind == Ask::Test) {
        double now = seconds_now();
        double spent = now - last_test_look_;
        last_test_look_ = now;
        if (spent < 0.00025) test_stride_ = std::min(test_stride_ * 2, 4096);
        else if (spent > 0.001) test_stride_ = std::max(1, static_cast<int>(test_stride_ * 0.0005 / spent));
        set_test_credit(test_stride_ - 1);
        poll(false);
        return;
    }
    set_test_credit(0);
    poll(true);
    if (key_pending()) return;
    sleep_events(std::min(next_due(), IDLE_SLICE_MS / 1000.0));
    poll(true);
    last_test_look_ = seconds_now();
}

void SdlBackend::delay(int ms, bool) {
    double end = seconds_now() + std::max(ms, 0) / 1000.0;
    poll(true);
    for (;;) {
        check_break();
        double left = end - seconds_now();
        if (left <= 0) break;
        sleep_events(std::min(left, next_due()));
        poll(true);
    }
}

void SdlBackend::keep_alive(int ms) {
    poll(true);
    sleep_events(std::min(ms / 1000.0, next_due()));
    poll(true);
}

void SdlBackend::audio_callback(void* self, Uint8* stream, int len) {
    auto* b = static_cast<SdlBackend*>(self);
    auto* out = reinterpret_cast<Sint16*>(stream);
    int n = len / 2, hz = b->tone_hz_.load();
    for (int i = 0; i < n; ++i) {
        if (hz <= 0) {
            out[i] = 0;
            continue;
        }
        b->tone_phase_ += static_cast<double>(hz) / b->audio_rate_;
        if (b->tone_phase_ >= 1.0) b->tone_phase_ -= std::floor(b->tone_phase_);
        out[i] = b->tone_phase_ < 0.5 ? 4000 : -4000;
    }
}

void SdlBackend::sound(int hz) {
    asked_hz_ = hz;
    if (muted_) hz = 0;                          // the beep still takes its time
#ifdef __EMSCRIPTEN__
    if (hz != tone_hz_.exchange(hz)) page_tone(hz);
    return;
#endif
    tone_hz_.store(hz);
    if (hz <= 0 || audio_ || audio_failed_) return;
    // Sound libraries report a machine without a sound card on the error
    // output; the speaker is then silent, which needs no message.
    int saved_stderr = dup(STDERR_FILENO);
    int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_stderr >= 0 && null_fd >= 0) dup2(null_fd, STDERR_FILENO);
    SDL_AudioSpec want{}, have{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &SdlBackend::audio_callback;
        want.userdata = this;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (saved_stderr >= 0) {
        dup2(saved_stderr, STDERR_FILENO);
        ::close(saved_stderr);
    }
    if (null_fd >= 0) ::close(null_fd);
    if (!audio_) {
        audio_failed_ = true;
        return;
    }
    audio_rate_ = have.freq > 0 ? have.freq : 44100;
    SDL_PauseAudioDevice(audio_, 0);
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(std::string& why) {
    std::unique_ptr<SdlBackend> b(new SdlBackend);
    if (!b->open(why)) return nullptr;
    return b;
}

}  // namespace pc
