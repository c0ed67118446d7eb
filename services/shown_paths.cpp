#include "services/shown_paths.h"

#include <string_view>

#include "platform/cp437.h"

namespace {

constexpr std::string_view ELLIPSIS = "...";

std::string in_code_page(const std::string& utf8) {
    std::string out;
    for (size_t pos = 0; pos < utf8.size();) {
        const int byte = pc::utf8_to_cp437(utf8, pos);
        // The code page's pictures of control codes would act as controls.
        out += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    return out;
}

}  // namespace

std::string shown_path(const std::string& path, int columns) {
    const std::string shown = in_code_page(path);
    const size_t room = columns > 0 ? static_cast<size_t>(columns) : 0;
    if (shown.size() <= room) return shown;
    if (room <= ELLIPSIS.size()) return shown.substr(shown.size() - room);
    // The longest tail of whole names after a slash that fits behind "...".
    size_t start = std::string::npos;
    for (size_t slash = shown.rfind('/'); slash != std::string::npos && slash > 0;
         slash = shown.rfind('/', slash - 1)) {
        if (ELLIPSIS.size() + shown.size() - slash > room) break;
        start = slash;
    }
    // The file and its folder at the least: ".../folder/file" cut further.
    const size_t last = shown.rfind('/');
    const size_t folder = last == std::string::npos || last == 0 ? std::string::npos : shown.rfind('/', last - 1);
    if (start != std::string::npos && folder != std::string::npos && start <= folder)
        return std::string(ELLIPSIS) + shown.substr(start);
    return std::string(ELLIPSIS) + shown.substr(shown.size() - (room - ELLIPSIS.size()));
}
