#include "platform/screen_dump.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <png.h>

#include "platform/cp437.h"
#include "platform/platform_settings.h"
#include "platform/screen.h"
#include "platform/text_cells.h"

namespace pc {

namespace {

bool write_file(const std::string& path, const std::string& content, std::string& why) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        why = "cannot write the screen dump " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) why = "cannot write the screen dump " + path + ": " + std::strerror(errno);
    return ok;
}

// The PNG itself. libpng reports errors by a long jump, so this part keeps
// no objects that need destroying.
bool write_png_stream(FILE* f, const IndexedPicture& p) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    for (int i = 0; i < p.entries; ++i) {
        palette[i].red = static_cast<png_byte>((p.palette[i][0] & 63) * 255 / 63);
        palette[i].green = static_cast<png_byte>((p.palette[i][1] & 63) * 255 / 63);
        palette[i].blue = static_cast<png_byte>((p.palette[i][2] & 63) * 255 / 63);
    }
    png_set_PLTE(png, info, palette, p.entries);
    png_write_info(png, info);
    for (int y = 0; y < p.height; ++y)
        png_write_row(png, const_cast<png_bytep>(p.pixels + static_cast<size_t>(y) * p.width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string screens_folder() {
    std::string folder = platform_settings().screens;
    if (folder.empty()) folder = ".";
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool write_text_dump(const std::string& base_path, std::string& why) {
    const EmulatedScreen& s = screen();
    std::string text, attrs;
    static const char HEX[] = "0123456789abcdef";
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            append_cp437_as_utf8(text, s.chars[row][col]);
            attrs += HEX[s.attrs[row][col] >> 4];
            attrs += HEX[s.attrs[row][col] & 15];
        }
        text += '\n';
        attrs += '\n';
    }
    return write_file(base_path + ".txt", text, why) && write_file(base_path + ".attr", attrs, why);
}

bool write_indexed_png(const std::string& path, const IndexedPicture& picture, std::string& why) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        why = "cannot write the screen dump " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = write_png_stream(f, picture);
    if (std::fclose(f) != 0 || !written) {
        why = "cannot write the screen dump " + path + (written ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}

bool write_png_dump(const std::string& path, std::string& why) {
    const EmulatedScreen& s = screen();
    if (s.width <= 0 || s.height <= 0 ||
        s.pixels.size() < static_cast<size_t>(s.width) * static_cast<size_t>(s.height)) {
        why = "no graphics picture to write to " + path;
        return false;
    }
    int entries = s.colour_count > 0 ? s.colour_count : 16;
    for (uint8_t p : s.pixels)
        if (p + 1 > entries) entries = p + 1;
    if (entries > 256) entries = 256;
    return write_indexed_png(path, IndexedPicture{s.width, s.height, s.pixels.data(), s.palette, entries}, why);
}

void draw_text_cells(const uint8_t (&chars)[25][80], const uint8_t (&attrs)[25][80], std::vector<uint8_t>& pixels) {
    pixels.assign(static_cast<size_t>(TEXT_PICTURE_W) * TEXT_PICTURE_H, 0);
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            int attr = attrs[row][col];
            paint_text_cell(&pixels[static_cast<size_t>(row * 16) * TEXT_PICTURE_W + col * 8], TEXT_PICTURE_W,
                            chars[row][col], static_cast<uint8_t>(attr & 15), static_cast<uint8_t>((attr >> 4) & 7));
        }
}

void draw_text_screen(std::vector<uint8_t>& pixels) { draw_text_cells(screen().chars, screen().attrs, pixels); }

bool write_text_png(const std::string& path, std::string& why) {
    std::vector<uint8_t> pixels;
    draw_text_screen(pixels);
    return write_indexed_png(path, IndexedPicture{TEXT_PICTURE_W, TEXT_PICTURE_H, pixels.data(), EGA_PALETTE, 16},
                             why);
}

bool dump_screen(const std::string& name, std::string& why) {
    std::string base = screens_folder() + name;
    if (screen().graphics) return write_png_dump(base + ".png", why);
    return write_text_dump(base, why);
}

}  // namespace pc
