// The picture of a text-mode dump as the window shows it: NAME.txt and
// NAME.attr (as `dump` writes them) drawn with the 8 x 16 font into an
// indexed PNG of 640 x 400, blinking characters shown and no cursor. The web
// build's tests hold the page's canvas against it.
//
//   text_dump_picture NAME OUT.png      reads NAME.txt and NAME.attr
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/screen_dump.h"

namespace {

bool read_dump(const std::string& base, uint8_t (&chars)[25][80], uint8_t (&attrs)[25][80], std::string& why) {
    std::ifstream text(base + ".txt"), attr(base + ".attr");
    if (!text || !attr) {
        why = "cannot read " + base + ".txt and " + base + ".attr";
        return false;
    }
    std::string line;
    for (int row = 0; row < 25; ++row) {
        if (!std::getline(text, line)) break;
        size_t pos = 0;
        for (int col = 0; col < 80 && pos < line.size(); ++col) chars[row][col] = static_cast<uint8_t>(pc::utf8_to_cp437(line, pos));
    }
    for (int row = 0; row < 25; ++row) {
        if (!std::getline(attr, line) || line.size() < 160) {
            why = base + ".attr: line " + std::to_string(row + 1) + " is not 160 hex digits";
            return false;
        }
        for (int col = 0; col < 80; ++col) attrs[row][col] = static_cast<uint8_t>(std::stoi(line.substr(2 * col, 2), nullptr, 16));
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: text_dump_picture NAME OUT.png (reads NAME.txt and NAME.attr)\n");
        return 2;
    }
    uint8_t chars[25][80] = {}, attrs[25][80] = {};
    std::string why;
    std::vector<uint8_t> pixels;
    if (!read_dump(argv[1], chars, attrs, why)) {
        std::fprintf(stderr, "text_dump_picture: %s\n", why.c_str());
        return 1;
    }
    pc::draw_text_cells(chars, attrs, pixels);
    if (!pc::write_indexed_png(argv[2],
                               pc::IndexedPicture{pc::TEXT_PICTURE_W, pc::TEXT_PICTURE_H, pixels.data(), pc::EGA_PALETTE, 16},
                               why)) {
        std::fprintf(stderr, "text_dump_picture: %s\n", why.c_str());
        return 1;
    }
    return 0;
}
