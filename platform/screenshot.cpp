#include "platform/screenshot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clocks.h"
#include "platform/platform_settings.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"
#include "platform/user_folders.h"

namespace pc {

namespace {

bool is_folder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string with_slash(std::string folder) {
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string choose_screenshot_folder(const char* screens, const std::string& pictures, const char* home) {
    if (screens && *screens) return with_slash(screens);
    if (is_folder(pictures)) return with_slash(pictures);
    if (home && *home) return with_slash(home);
    return "./";
}

std::string screenshot_folder() {
    const PlatformSettings& settings = platform_settings();
    const std::string& screens = settings.screens;
    return choose_screenshot_folder(screens.c_str(), screens.empty() ? xdg_user_dir("PICTURES") : "",
                                    settings.home.c_str());
}

std::string screenshot_file_name(const WallClock& t, int n) {
    char name[64];
    std::snprintf(name, sizeof name, "telura-%04d%02d%02d-%02d%02d%02d", t.year % 10000, t.month % 100,
                  t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
    std::string s = name;
    if (n >= 2) s += "-" + std::to_string(n);
    return s + ".png";
}

std::string claim_screenshot_path(const std::string& folder, const WallClock& time, std::string& why) {
    for (int n = 1; n < 10000; ++n) {
        std::string path = folder + screenshot_file_name(time, n);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            why = "cannot write the screenshot " + path + ": " + std::strerror(errno);
            return "";
        }
    }
    why = "no free screenshot name in " + folder;
    return "";
}

std::string write_screenshot(std::string& why) {
    std::string path = claim_screenshot_path(screenshot_folder(), host_local_time(), why);
    if (path.empty()) return "";
    bool ok = screen().graphics ? write_png_dump(path, why) : write_text_png(path, why);
    if (!ok) {
        std::remove(path.c_str());
        return "";
    }
    return path;
}

}  // namespace pc
