// Reads the pixels of an 8-bit indexed PNG (a graphics screen dump) for a test.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <png.h>

struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;   // row after row
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// False when the file cannot be read as an 8-bit indexed PNG.
inline bool read_indexed_png(const std::string& path, IndexedPicture& picture) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    const bool indexed = png_get_bit_depth(png, info) == 8 &&
                         png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        picture.width = static_cast<int>(png_get_image_width(png, info));
        picture.height = static_cast<int>(png_get_image_height(png, info));
        picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
        for (int y = 0; y < picture.height; ++y)
            png_read_row(png, &picture.pixels[static_cast<size_t>(y) * picture.width], nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return indexed;
}
