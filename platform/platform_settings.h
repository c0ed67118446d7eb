// What the host tells the emulated PC when it starts: the screen and its
// window, the input script, the clock, the mouse, the printer and the host's
// folders and files. The program reads them from its environment, in one
// place (shell/environment.h), and hands them to pc::start as this record;
// nothing inside the platform reads the environment.
#pragma once
#include <optional>
#include <string>

namespace pc {

struct PlatformSettings {
    std::string video;                 // "sdl", "headless", or empty: the window when there is a display
    std::string display;               // DISPLAY: the X display of the window
    std::string wayland_display;       // WAYLAND_DISPLAY
    std::string input;                 // the input script of a headless run
    int scale = 0;                     // the window's scale: a whole factor, 0 for fit
    int fps = -1;                      // most frames a second in the window; 0 unpaced; -1 the display's rate
    bool fullscreen = false;           // the window starts fullscreen
    bool sound = true;                 // the speaker sounds (Ctrl+F8 switches it)
    bool mouse = true;                 // a mouse driver is installed
    std::string screens;               // folder of dumps and screenshots; empty: the defaults
    std::string clock;                 // a frozen wall clock "YYYY-MM-DD HH:MM:SS", or empty
    std::string printer;               // where printed bytes go; "none": no printer; empty: the desktop's
    std::string paper;                 // "letter" or "a4"; empty: the system's paper
    std::string trace;                 // the trace file, or empty
    std::string dump_close;            // prefix of the dumps made as a graphics screen closes
    std::string record;                // a film of the whole run (its kind by its ending), or empty
    std::string home;                  // the user's home folder
    std::optional<std::string> zone;   // TZ as the user had it: the zone of the host's local time
    std::string comspec, shell;        // the command interpreter (COMSPEC, else SHELL, else /bin/sh)
};

}  // namespace pc

namespace pc {

// Inside the platform layer: the record the PC was started with.
const PlatformSettings& platform_settings();

}  // namespace pc
