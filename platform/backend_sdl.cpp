// The window backend (SDL2). The emulated screen is shown as a 4:3 picture,
// scaled by a whole factor where the window allows, letterboxed in black.
// Text mode draws the 8 x 16 font with blinking attributes and a blinking
// cursor; the mouse pointer is drawn over the picture, never into it.
//
// Frames are presented when something changed, at most once a refresh of
// the display; only the changed part of the picture is sent to the window,
// so that a blinking cursor costs little. Waits sleep on the event queue.
#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/screen.h"
#include "platform/window_icon.h"

namespace pc {

namespace {

const double TEXT_BLINK_HALF = 16.0 / 70.0;     // seconds on, then off: the VGA's rate
const double CURSOR_BLINK_HALF = 8.0 / 70.0;
const int IDLE_SLICE_MS = 50;                    // longest sleep of one wait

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
        case SDLK_F11: return 133;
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

class SdlBackend : public Backend {
public:
    bool open(std::string& why);
    ~SdlBackend() override { close(); }

    void ask(Ask kind) override;
    void frame_end() override { poll(false); }
    void delay(int ms, bool waits) override;
    void sound(int hz) override;
    void keep_alive(int ms) override;
    void close() override;

private:
    void pump();
    void poll(bool force);
    void handle(const SDL_Event& e);
    void key_down(const SDL_KeyboardEvent& k);
    void pointer_at(int wx, int wy);
    void sleep_events(double seconds);
    double next_due() const;
    bool wants_present(double now);
    void present(double now);
    void layout();
    void set_icon();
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
    double refresh_ = 1.0 / 60.0;
    double last_pump_ = -1.0, last_present_ = -1.0;
    bool full_redraw_ = true;
    uint64_t shown_generation_ = ~0ull;
    int shown_text_phase_ = -1, shown_cursor_phase_ = -1;
    bool blink_matters_ = false;                 // the shown text has blink or a cursor

    // The picture at the screen's own size, as last shown, and where it sits.
    std::vector<uint32_t> picture_;
    int pic_w_ = 0, pic_h_ = 0;
    bool pic_graphics_ = false;
    uint32_t cell_key_[25][80] = {};             // what each text cell shows
    SDL_Rect dest_{0, 0, 0, 0};
    std::vector<int> x_map_, y_map_;             // window column/row -> picture column/row

    double pointer_x_ = 0, pointer_y_ = 0;        // driver coordinates with fractions

    SDL_AudioDeviceID audio_ = 0;
    bool audio_failed_ = false;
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    int scale = 0;
    if (const char* s = std::getenv("TELURA_SCALE"); s && *s) {
        char* end = nullptr;
        long v = std::strtol(s, &end, 10);
        if (*end != '\0' || v < 1 || v > 16) {
            why = std::string("TELURA_SCALE must be a whole factor from 1 to 16, not \"") + s + "\"";
            SDL_Quit();
            return false;
        }
        scale = static_cast<int>(v);
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refresh_ = 1.0 / mode.refresh_rate;
    if (scale == 0) {
        SDL_Rect usable{0, 0, 640, 480};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
        scale = 1;
        // Leave room for the window's frame.
        while (640 * (scale + 1) <= usable.w - 16 && 480 * (scale + 1) <= usable.h - 48) ++scale;
    }
    window_ = SDL_CreateWindow("TELURA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                               480 * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        why = std::string("cannot open the window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    set_icon();
    SDL_ShowCursor(SDL_DISABLE);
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
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
    }
}

// Window size -> the 4:3 picture rectangle and the maps from window pixels
// to picture pixels.
void SdlBackend::layout() {
    if (!window_) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    int ww = surface->w, wh = surface->h;
    if (!canvas_ || canvas_->w != ww || canvas_->h != wh) {
        if (canvas_) SDL_FreeSurface(canvas_);
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_XRGB8888);
    }
    int w = pic_w_ > 0 ? pic_w_ : 640;
    int k = 1;
    while (w * (k + 1) <= ww && w * (k + 1) * 3 / 4 <= wh) ++k;
    int pw = w * k, ph = pw * 3 / 4;
    if (pw > ww || ph > wh) {                      // smaller than the picture: shrink to fit
        pw = std::min(ww, wh * 4 / 3);
        ph = pw * 3 / 4;
    }
    dest_ = SDL_Rect{(ww - pw) / 2, (wh - ph) / 2, pw, ph};
    full_redraw_ = true;
    x_map_.clear();
    y_map_.clear();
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
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = &s.pixels[static_cast<size_t>(y) * w];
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
            const uint8_t* glyph = FONT_8X16[s.chars[row][col]];
            for (int y = 0; y < 16; ++y) {
                uint32_t* p = &picture_[static_cast<size_t>(row * 16 + y) * w + col * 8];
                uint8_t bits = glyph[y];
                bool bar = cursor_here && y >= first_line && y <= last_line;
                for (int x = 0; x < 8; ++x) p[x] = bar || (bits & (0x80 >> x)) ? colours[fg] : colours[bg];
            }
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

void SdlBackend::present(double now) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) layout();
    if (!canvas_) return;
    uint64_t generation = screen().generation;
    Box box;
    build_picture(box);
    int w = pic_w_, h = pic_h_;
    if (x_map_.empty()) {
        x_map_.resize(dest_.w);
        y_map_.resize(dest_.h);
        for (int x = 0; x < dest_.w; ++x) x_map_[x] = static_cast<int>(static_cast<long long>(x) * w / dest_.w);
        for (int y = 0; y < dest_.h; ++y) y_map_[y] = static_cast<int>(static_cast<long long>(y) * h / dest_.h);
    }
    if (full_redraw_) {
        SDL_FillRect(canvas_, nullptr, 0);
        box.widen(0, 0, w - 1, h - 1);
    }
    SDL_Rect changed{0, 0, 0, 0};
    if (box.x1 >= box.x0 && box.y1 >= box.y0) {
        // The window rows and columns whose picture pixel lies in the box.
        int wx0 = static_cast<int>((static_cast<long long>(box.x0) * dest_.w + w - 1) / w);
        int wy0 = static_cast<int>((static_cast<long long>(box.y0) * dest_.h + h - 1) / h);
        int wx1 = static_cast<int>((static_cast<long long>(box.x1 + 1) * dest_.w + w - 1) / w);
        int wy1 = static_cast<int>((static_cast<long long>(box.y1 + 1) * dest_.h + h - 1) / h);
        wx1 = std::min(wx1, dest_.w);
        wy1 = std::min(wy1, dest_.h);
        SDL_LockSurface(canvas_);
        auto* base = static_cast<uint8_t*>(canvas_->pixels);
        for (int y = wy0; y < wy1; ++y) {
            auto* line = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(dest_.y + y) * canvas_->pitch) + dest_.x;
            const uint32_t* src = &picture_[static_cast<size_t>(y_map_[y]) * w];
            for (int x = wx0; x < wx1; ++x) line[x] = src[x_map_[x]];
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

void SdlBackend::key_down(const SDL_KeyboardEvent& k) {
    SDL_Keycode key = k.keysym.sym;
    Uint16 mod = k.keysym.mod;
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
        case SDL_QUIT: request_break(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                layout();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                full_redraw_ = true;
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
            break;
        }
        case SDL_MOUSEMOTION: pointer_at(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            pointer_at(e.button.x, e.button.y);
            int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                         : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
            mouse_button_event(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        default: break;
    }
}

void SdlBackend::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    last_pump_ = seconds_now();
}

// Takes in events (at most every few milliseconds unless forced, since a
// display tests between stars) and presents when due.
void SdlBackend::poll(bool force) {
    double now = seconds_now();
    if (!force && now - last_pump_ < 0.004) return;
    pump();
    if (wants_present(now) && (full_redraw_ || now - last_present_ >= refresh_ * 0.95)) present(now);
}

void SdlBackend::sleep_events(double seconds) {
    int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (ms < 0) ms = 0;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, ms)) handle(e);
}

void SdlBackend::ask(Ask kind) {
    if (kind == Ask::Test) {
        poll(false);
        return;
    }
    poll(true);
    if (key_pending()) return;
    sleep_events(std::min(next_due(), IDLE_SLICE_MS / 1000.0));
    poll(true);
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
