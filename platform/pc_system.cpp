// Start and end of the run, waits, frames, delays and the speaker, and the
// terminal the program was started from.
#include "platform/pc_system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <termios.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/clocks.h"
#include "platform/input.h"
#include "platform/input_script.h"
#include "platform/mouse_model.h"
#include "platform/trace.h"

namespace pc {

namespace {

bool started = false;
bool trace_open = false;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "TELURA: %s\n", why.c_str());
    if (trace_open) pc::exit(255);
    std::fflush(stderr);
    std::_Exit(255);
}

void on_interrupt(int) { request_break(); }

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void start_headless() {
    std::string path = env("TELURA_INPUT");
    if (path.empty())
        fail("the headless mode needs an input script: set TELURA_INPUT to its path");
    std::ifstream in(path, std::ios::binary);
    if (!in) fail("cannot read the input script " + path + ": " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (!start_headless_script(text.str(), why)) fail("input script " + path + ", " + why);
}

}  // namespace

void start() {
    if (started) return;
    started = true;
    std::string why;
    if (!init_clocks(why)) fail(why);
    if (!open_trace(env("TELURA_TRACE"), why)) fail(why);
    trace_open = true;

    std::string prefix = env("TELURA_DUMP_CLOSE");
    if (!prefix.empty() && !valid_dump_name(prefix))
        fail("TELURA_DUMP_CLOSE must be a plain file name prefix (letters, digits, _ - .), not \"" +
             prefix + "\"");
    set_mouse_installed(env("TELURA_MOUSE") != "none");
    reset_mouse_model();

    std::string video = env("TELURA_VIDEO");
    if (video.empty()) {
        if (env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty())
            fail("no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set);\n"
                 "to run without a window set TELURA_VIDEO=headless and TELURA_INPUT to an input script");
        video = "sdl";
    }
    if (video == "headless") {
        start_headless();
    } else if (video == "sdl") {
        std::unique_ptr<Backend> b = make_sdl_backend(why);
        if (!b) fail(why);
        set_backend(std::move(b));
    } else {
        fail("TELURA_VIDEO must be sdl or headless, not \"" + video + "\"");
    }
    std::string film = env("TELURA_RECORD");
    if (!film.empty()) backend().record(film);

    struct sigaction sa {};
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);    // a printer command that ends early is an error, not death
    std::signal(SIGXFSZ, SIG_IGN);    // a write past the file size limit fails, and is reported
}

void exit(int status) {
    int code = status & 0xFF;
    backend().end_recording();
    trace("exit " + std::to_string(code));
    backend().close();
    close_trace();
    std::fflush(nullptr);
    std::exit(code);
}

void idle() {
    mouse_program_waits(false);
    ask_input(Ask::Wait);
}

void frame_end() { backend().frame_end(); }

void delay_ms(int ms) {
    check_break();
    backend().delay(ms, false);
    check_break();
}

void wait_ms(int ms) {
    check_break();
    mouse_program_waits(false);
    backend().delay(ms, true);
    check_break();
}

void sound(int hz) { backend().sound(hz > 0 ? hz : 0); }
void nosound() { backend().sound(0); }

bool stdin_is_terminal() { return isatty(STDIN_FILENO) == 1; }

void terminal_wait_key() {
    if (!stdin_is_terminal()) return;
    struct termios saved {};
    if (tcgetattr(STDIN_FILENO, &saved) != 0) return;
    struct termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char c;
    if (::read(STDIN_FILENO, &c, 1) < 0) {
        // interrupted: Ctrl-C ends the wait as a key would
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace pc
