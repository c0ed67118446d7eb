// Inside the platform layer: writing the screen to files in TELURA_SCREENS.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

// Text mode: NAME.txt (25 lines of 80 UTF-8 characters) and NAME.attr (25
// lines of 160 lowercase hex digits); graphics: NAME.png, 8-bit indexed.
bool dump_screen(const std::string& name, std::string& why);
bool write_text_dump(const std::string& base_path, std::string& why);
bool write_png_dump(const std::string& path, std::string& why);

// An 8-bit indexed picture with its palette of 6-bit DAC values.
struct IndexedPicture {
    int width, height;
    const uint8_t* pixels;
    const uint8_t (*palette)[3];
    int entries;
};
bool write_indexed_png(const std::string& path, const IndexedPicture& picture, std::string& why);
// The text screen as the window shows it (8 x 16 font, 640 x 400, the 16
// colours, blinking characters shown, no cursor) drawn as colour indices,
// and written as an indexed PNG.
constexpr int TEXT_PICTURE_W = 640, TEXT_PICTURE_H = 400;
void draw_text_screen(std::vector<uint8_t>& pixels);
// The same picture of any text cells (code page 437 characters, attributes).
void draw_text_cells(const uint8_t (&chars)[25][80], const uint8_t (&attrs)[25][80], std::vector<uint8_t>& pixels);
bool write_text_png(const std::string& path, std::string& why);
// The folder of dumps: TELURA_SCREENS, or the current directory.
std::string screens_folder();

}  // namespace pc
