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

std::string choose_user_folder(const char* screens, const std::vector<std::string>& desktop, const char* home) {
    if (screens && *screens) return with_slash(screens);
    for (const std::string& folder : desktop)
        if (is_folder(folder)) return with_slash(folder);
    if (home && *home) return with_slash(home);
    return "./";
}

std::string choose_screenshot_folder(const char* screens, const std::string& pictures, const char* home) {
    return choose_user_folder(screens, {pictures}, home);
}

std::string screenshot_folder() {
    const PlatformSettings& settings = platform_settings();
    const std::string& screens = settings.screens;
    return choose_screenshot_folder(screens.c_str(), screens.empty() ? xdg_user_dir("PICTURES") : "",
                                    settings.home.c_str());
}

std::string film_folder() {
    const PlatformSettings& settings = platform_settings();
    std::vector<std::string> desktop;
    if (settings.screens.empty()) desktop = {xdg_user_dir("VIDEOS"), xdg_user_dir("PICTURES")};
    return choose_user_folder(settings.screens.c_str(), desktop, settings.home.c_str());
}

std::string screenshot_file_name(const WallClock& t, int n, const std::string& ending) {
    char name[64];
    std::snprintf(name, sizeof name, "telura-%04d%02d%02d-%02d%02d%02d", t.year % 10000, t.month % 100,
                  t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
    std::string s = name;
    if (n >= 2) s += "-" + std::to_string(n);
    return s + ending;
}

std::string claim_screenshot_path(const std::string& folder, const WallClock& time, std::string& why,
                                  const std::string& ending) {
    const char* what = ending == ".png" ? "screenshot" : ending == ".pdf" ? "printed page" : "film";
    for (int n = 1; n < 10000; ++n) {
        std::string path = folder + screenshot_file_name(time, n, ending);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) {
            why = std::string("cannot write the ") + what + " " + path + ": " + std::strerror(errno);
            return "";
        }
    }
    why = std::string("no free ") + what + " name in " + folder;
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
