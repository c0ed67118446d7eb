#include "platform/user_folders.h"

#include <cstdio>
#include <cstdlib>

#include "platform/platform_settings.h"

namespace pc {

std::string xdg_user_dir(const char* name) {
    const std::string command = std::string("xdg-user-dir ") + name + " 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return "";
    char line[4096];
    std::string out;
    if (std::fgets(line, sizeof line, p)) out = line;
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

std::string home_shortened(const std::string& path, const char* home) {
    std::string h = home ? home : "";
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    if (h.empty() || h == "/" || path.compare(0, h.size(), h) != 0) return path;
    if (path.size() == h.size()) return "~";
    if (path[h.size()] != '/') return path;
    return "~" + path.substr(h.size());
}

std::string home_shortened(const std::string& path) { return home_shortened(path, platform_settings().home.c_str()); }

}  // namespace pc
