// The star file: a 4-byte version, then 50-byte records of stars and deep-sky
// objects. Loading keeps only what drawing needs; the rest is read on demand.
#include "catalogue/star_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "catalogue/comet_file.h"
#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "platform/regular_file.h"
#include "shell/console_services.h"
#include "shell/program.h"
#include "sky/graphics_layer.h"

float brightest_star_magnitude = 99.0f;
float dimmest_star_magnitude = -99.0f;

namespace {

constexpr int TEXT_FONT = 1, TEXT_MULT = 9, TEXT_DIV = 16;
constexpr int PAUSE_MS = 3000;

uint16_t u16_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// A text field of the record, cut at its width when the file holds no NUL.
void copy_field(char* destination, const uint8_t* source, size_t width) {
    std::memcpy(destination, source, width);
    destination[width - 1] = '\0';
}

// The start-up screen's text rows are 15 pixels higher on CGA.
int16_t screen_row(int y) {
    if (graphics.driver == pc::GR_CGA) y -= 15;
    return static_cast<int16_t>(y);
}

void show_line(const char* text, int y, int vertical, int colour) {
    draw_text(static_cast<int16_t>(graphics.max_x / 2), screen_row(y), text, 1,
              static_cast<int16_t>(vertical), TEXT_FONT, 0, TEXT_MULT, TEXT_DIV,
              static_cast<int16_t>(colour));
}

// Held while the stars are read, so the list leaves memory for the displays.
void* take_reserve() {
    for (size_t size = MEMORY_RESERVE; size > 0; size /= 2)
        if (void* block = std::malloc(size)) return block;
    return nullptr;
}

float little_endian_float(const uint8_t* p) {
    const uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

[[noreturn]] void refuse_version(const char* star_path, float version) {
    close_graphics();
    std::fprintf(stderr, "%s NOT compatible with this version\n", star_path);
    std::fprintf(stderr, "Your version:%1.2f  You need:%1.2f\n", version,
                 static_cast<double>(STAR_FILE_MIN_VERSION));
    std::fflush(stderr);
    exit_program(STAR_FILE_VERSION_EXIT);
}

}  // namespace

double star_magnitude(uint8_t magnitude_code) { return magnitude_code / 10.0 - 1.46; }

StarList* load_star_file(const char* comet_path, const char* star_path, int16_t& star_count,
                         bool quick_start, double magnitude_limit, int16_t count_limit) {
    comet_list = load_comet_file(comet_path, comets_loaded);

    void* reserve = take_reserve();
    brightest_star_magnitude = 99.0f;
    dimmest_star_magnitude = -99.0f;
    star_count = 0;
    StarList* head = new (std::nothrow) StarList{};
    if (!head) {
        std::free(reserve);
        return nullptr;
    }
    head->next = nullptr;

    const int row = 2 * (graphics.max_y / 3);
    std::FILE* file = pc::open_regular_file(star_path, "rb");
    if (!file) {
        show_line("STARFILE. not found", row, 2, 12);
        beep(5);
        if (!quick_start) pc::delay_ms(PAUSE_MS);
        std::free(reserve);
        return head;
    }

    // A file too short to hold a version counts as version 0. A version that
    // is not a number fails both bounds and is refused as well.
    uint8_t version_bytes[4] = {0, 0, 0, 0};
    const float version = std::fread(version_bytes, 1, 4, file) == 4
                              ? little_endian_float(version_bytes)
                              : 0.0f;
    if (!(version >= STAR_FILE_MIN_VERSION && version <= STAR_FILE_MAX_VERSION)) {
        std::fclose(file);
        std::free(reserve);
        refuse_version(star_path, version);
    }

    char text[80];
    if (magnitude_limit == NO_MAGNITUDE_LIMIT)
        std::snprintf(text, sizeof text, "Reading STARFILE. (Rev %1.1f)", version);
    else
        std::snprintf(text, sizeof text, "Reading STARFILE. > %1.2lf (Rev %1.1f)", magnitude_limit,
                      version);
    show_line(text, row - 5, 2, 11);
    std::snprintf(text, sizeof text, "%d Comets Loaded", comets_loaded);
    show_line(text, row - 10, 0, 10);

    // Record numbers are 16-bit: a longer file is read up to the last number
    // that fits. A last record shorter than 50 bytes is left out.
    StarRecord* tail = head;
    uint8_t record[STAR_RECORD_SIZE];
    for (long n = 0; n < STAR_RECORD_LIMIT; ++n) {
        if (std::fread(record, 1, sizeof record, file) != sizeof record) break;
        if (star_count >= count_limit) break;
        const double m = star_magnitude(record[43]);
        if (m < magnitude_limit) continue;
        StarRecord* node = new (std::nothrow) StarRecord{};
        if (!node) {
            beep(3);
            break;
        }
        node->record_index = static_cast<int16_t>(n);
        node->star_class = 14;
        node->ra_code = u16_at(record + 2);
        node->dec_code = static_cast<int16_t>(u16_at(record + 4));
        node->magnitude_code = record[43];
        node->screen_x = -1;
        node->screen_y = -1;
        node->next = nullptr;
        tail->next = node;
        tail = node;
        const float mf = static_cast<float>(m);
        if (mf > dimmest_star_magnitude) dimmest_star_magnitude = mf;
        if (mf < brightest_star_magnitude) brightest_star_magnitude = mf;
        ++star_count;
    }
    std::fclose(file);

    std::snprintf(text, sizeof text, "%d Objects Loaded", star_count);
    show_line(text, 3 * (graphics.max_y / 4) - 15, 2, 10);

    if (!quick_start) pc::delay_ms(PAUSE_MS);
    std::free(reserve);
    return head;
}

void decode_star_record(const void* data, StarFileRecord& record) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    record.ra_code = u16_at(bytes + 2);
    record.dec_code = static_cast<int16_t>(u16_at(bytes + 4));
    copy_field(record.constellation, bytes + 6, sizeof record.constellation);
    copy_field(record.name, bytes + 23, sizeof record.name);
    record.magnitude_code = bytes[43];
    copy_field(record.object_type, bytes + 44, sizeof record.object_type);
    copy_field(record.spectral_type, bytes + 47, sizeof record.spectral_type);
}

int16_t read_star_record(int16_t index, void* buffer) {
    if (index < 0) return -1;
    std::FILE* file = pc::open_regular_file(star_file_path.c_str(), "rb");
    if (!file) return -1;
    const long offset = 4L + static_cast<long>(STAR_RECORD_SIZE) * index;
    const bool read = std::fseek(file, offset, SEEK_SET) == 0 &&
                      std::fread(buffer, 1, STAR_RECORD_SIZE, file) == STAR_RECORD_SIZE;
    std::fclose(file);
    return read ? 0 : -1;
}

int16_t read_star_record(int16_t index, StarFileRecord& record) {
    uint8_t buffer[STAR_RECORD_SIZE];
    if (read_star_record(index, buffer) != 0) return -1;
    decode_star_record(buffer, record);
    return 0;
}

void classify_stars(StarList* head, double c1, double c2, double c3, int16_t stars_on) {
    pc::gotoxy(35, 12);
    pc::cputs(" Standyby ...");
    for (StarRecord* star = head ? head->next : nullptr; star; star = star->next) {
        star->screen_x = -1;
        if (!stars_on) {
            star->star_class = 14;
            continue;
        }
        const double m = star_magnitude(star->magnitude_code);
        star->star_class = m < c1 ? 11 : m < c2 ? 12 : m < c3 ? 13 : 14;
    }
}
