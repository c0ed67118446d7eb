// The setup file reader on any text: no value that is not a number reaches
// the settings, no rule outside the four, and what it read writes back and
// reads again the same.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "menus/setup_files.h"

namespace {

void require_finite(const MenuSetup& s) {
    for (double v : {s.longitude, s.latitude, s.horizon_azimuth, s.zenith_angle,
                     s.magnitude_cutoff[0], s.magnitude_cutoff[1], s.magnitude_cutoff[2]})
        if (!std::isfinite(v)) std::abort();
}

int read_text(const char* text, size_t size, MenuSetup& s, char* comment, size_t comment_size) {
    std::FILE* f = fmemopen(const_cast<char*>(text), size, "r");
    if (!f) return -1;
    const int lines = read_setup_lines(f, s, comment, comment_size);
    std::fclose(f);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    MenuSetup s;
    char comment[SETUP_LINE_MAX + 1] = "";
    const int lines = read_text(reinterpret_cast<const char*>(data), size, s, comment, sizeof comment);
    if (lines < 0) return 0;
    if (lines > SETUP_LAST_LINE) std::abort();
    if (s.dst_rule < DST_US || s.dst_rule > DST_DISABLED) std::abort();
    require_finite(s);
    if (s.map_dec_sign != '+' && s.map_dec_sign != '-') std::abort();

    // Written out and read back: the same whole numbers and sign. (A comment
    // is one line; a line break inside it would shift every line after it.)
    if (std::strpbrk(comment, "\r\n")) return 0;
    char* text = nullptr;
    size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    if (!out) return 0;
    const int written = write_setup_lines(out, s, comment);
    std::fclose(out);
    if (written != 0) std::abort();
    MenuSetup again;
    again.map_dec_sign = s.map_dec_sign == '+' ? '-' : '+';   // the file must say which
    char comment_again[SETUP_LINE_MAX + 1] = "";
    if (read_text(text, length, again, comment_again, sizeof comment_again) != SETUP_LAST_LINE)
        std::abort();
    std::free(text);
    if (std::strcmp(comment, comment_again) != 0) std::abort();
    const int16_t before[] = {s.menu_background, s.time_zone, s.trails_on, s.stars_on, s.comets_on,
                              s.enlarged_stars, s.map_ra_hours, s.map_ra_minutes,
                              s.map_dec_degrees, s.map_dec_minutes, s.map_width_hours,
                              s.map_width_minutes};
    const int16_t after[] = {again.menu_background, again.time_zone, again.trails_on,
                             again.stars_on, again.comets_on, again.enlarged_stars,
                             again.map_ra_hours, again.map_ra_minutes, again.map_dec_degrees,
                             again.map_dec_minutes, again.map_width_hours,
                             again.map_width_minutes};
    if (std::memcmp(before, after, sizeof before) != 0) std::abort();
    if (std::memcmp(s.body_on, again.body_on, sizeof s.body_on) != 0) std::abort();
    if (again.map_dec_sign != s.map_dec_sign) std::abort();
    if (again.dst_rule != s.dst_rule || std::strcmp(again.zone_name, s.zone_name) != 0) std::abort();
    return 0;
}
