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
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/clocks.h"
#include "platform/console.h"
#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/platform_settings.h"
#include "platform/run_end.h"
#include "platform/screen.h"
#include "platform/trace.h"

namespace pc {

namespace {

PlatformSettings settings_in_force;

void on_interrupt(int) { request_break(); }

// A trace that cannot be written is an unusable setting, as an unwritable
// screens folder is: the run ends with 255.
void trace_failed() { host_stop(HostStop::TraceFailed, 255); }

bool start_headless(const std::string& path, std::string& why) {
    if (path.empty()) {
        why = "the headless mode needs an input script: set TELURA_INPUT to its path";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read the input script " + path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (start_headless_script(text.str(), why)) return true;
    why = "input script " + path + ", " + why;
    return false;
}

// What every start does first: a fresh PC with no screen yet, the clock,
// the trace and the mouse of the settings.
bool start_common(const PlatformSettings& settings, std::string& why) {
#ifdef __EMSCRIPTEN__
    umask(022);   // the browser's runtime starts with 0777: new files no one could read
#endif
    set_trace_failure_handler(trace_failed);
    settings_in_force = settings;
    reset_input();
    reset_screen();
    reset_console();
    set_backend(make_headless_backend("", why));
    if (!init_clocks(settings, why)) return false;
    if (!open_trace(settings.trace, why)) return false;   // closes the trace of a run before
    printer_attach(settings.printer);
    set_mouse_installed(settings.mouse);
    reset_mouse_model();

    struct sigaction sa {};
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);    // a printer command that ends early is an error, not death
    std::signal(SIGXFSZ, SIG_IGN);    // a write past the file size limit fails, and is reported
    return true;
}

}  // namespace

const PlatformSettings& platform_settings() { return settings_in_force; }


bool start_without_screen(const PlatformSettings& settings, std::string& why) {
    return start_common(settings, why);
}

bool start(const PlatformSettings& settings, std::string& why) {
    if (!start_common(settings, why)) return false;
    std::string video = settings.video;
    if (video.empty()) {
#ifndef __EMSCRIPTEN__   // in a browser the page's canvas is always there
        if (settings.display.empty() && settings.wayland_display.empty()) {
            why = "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset or empty);\n"
                  "to run without a window set TELURA_VIDEO=headless and TELURA_INPUT to an input script";
            return false;
        }
#endif
        video = "sdl";
    }
    if (video == "headless") {
        if (!start_headless(settings.input, why)) return false;
    } else {
        std::unique_ptr<Backend> b = make_sdl_backend(why);
        if (!b) return false;
        set_backend(std::move(b));
    }
    if (!settings.record.empty()) backend().record(settings.record);
    return true;
}

std::string command_interpreter() {
    if (!settings_in_force.comspec.empty()) return settings_in_force.comspec;
    if (!settings_in_force.shell.empty()) return settings_in_force.shell;
    return "/bin/sh";
}

void idle() {
    mouse_program_waits(false);
    ask_input(Ask::Wait);
}

void frame_end() {
    backend().frame_end();
    check_close();
}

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
