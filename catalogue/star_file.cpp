// The star file: a 4-byte version, then 50-byte records of stars and deep-sky
// objects. Loading keeps only what drawing needs; the rest is read on demand.
#include "catalogue/star_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "catalogue/load_errors.h"
#include "ephemeris/angles.h"
#include "platform/regular_file.h"


namespace {

// Held while the stars are read, so the list leaves memory for the displays.
void* take_reserve() {
    // Halves the request after each failure (32000, 16000, 8000 and so on down to 1), so a smaller
    // block is held when the full one cannot be had. A null result needs no special care, as free
    // accepts it.
    for (size_t size = MEMORY_RESERVE; size > 0; size /= 2)
        if (void* block = std::malloc(size)) return block;
    return nullptr;
}

}  // namespace

StarList* read_star_file(const char* star_path, int16_t& star_count, double magnitude_limit,
                         int16_t count_limit, StarLoadCallback progress, void* context,
                         StarMagnitudes* magnitudes) {
    void* reserve = take_reserve();
    StarMagnitudes range;
    if (magnitudes) *magnitudes = range;
    star_count = 0;
    StarList* head = new (std::nothrow) StarList{};
    if (!head) {
        std::free(reserve);
        return nullptr;
    }
    head->next = nullptr;
    auto report = [&](StarLoadStage stage, float version) {
        if (progress) progress(StarLoadProgress{stage, version, star_count}, context);
    };

    StarFileReader file(star_path);
    if (!file.is_open()) {
        report(StarLoadStage::FileMissing, 0.0f);
        std::free(reserve);
        return head;
    }

    // A file too short to hold a version counts as version 0. A version that
    // is not a number fails both bounds and is refused as well.
    const float version = file.version();
    if (!(version >= STAR_FILE_MIN_VERSION && version <= STAR_FILE_MAX_VERSION)) {
        std::free(reserve);
        raise_catalogue_error({CatalogueFault::StarFileVersion, star_path, version, nullptr});
        return head;
    }
    report(StarLoadStage::Reading, version);

    // Record numbers are 16-bit: a longer file is read up to the last number
    // that fits.
    StarRecord* tail = head;
    StarRecordBytes record;
    while (file.number() + 1 < STAR_RECORD_LIMIT && file.next(record)) {
        if (star_count >= count_limit) break;
        const StarCodes codes = decode_star_codes(record);
        const double m = star_magnitude(codes.magnitude_code);
        if (m < magnitude_limit) continue;
        StarRecord* node = new (std::nothrow) StarRecord{};
        if (!node) {
            report(StarLoadStage::OutOfMemory, version);
            break;
        }
        node->record_index = static_cast<int16_t>(file.number());
        node->star_class = 14;
        node->ra_code = codes.ra_code;
        node->dec_code = codes.dec_code;
        node->magnitude_code = codes.magnitude_code;
        node->screen_x = -1;
        node->screen_y = -1;
        node->next = nullptr;
        tail->next = node;
        tail = node;
        const float mf = static_cast<float>(m);
        if (mf > range.dimmest) range.dimmest = mf;
        if (mf < range.brightest) range.brightest = mf;
        if (magnitudes) *magnitudes = range;
        ++star_count;
    }
    report(StarLoadStage::Done, version);
    std::free(reserve);
    return head;
}

int16_t read_star_record(const std::string& star_path, int16_t index, void* buffer) {
    if (index < 0) return -1;
    std::FILE* file = pc::open_regular_file(star_path.c_str(), "rb");
    if (!file) return -1;
    const long offset = 4L + static_cast<long>(STAR_RECORD_SIZE) * index;
    const bool read = std::fseek(file, offset, SEEK_SET) == 0 &&
                      std::fread(buffer, 1, STAR_RECORD_SIZE, file) == STAR_RECORD_SIZE;
    std::fclose(file);
    return read ? 0 : -1;
}

int16_t read_star_record(const std::string& star_path, int16_t index, StarFileRecord& record) {
    uint8_t buffer[STAR_RECORD_SIZE];
    if (read_star_record(star_path, index, buffer) != 0) return -1;
    decode_star_record(buffer, record);
    return 0;
}

// Starts after the head node, which holds no star. The coordinates are worked out even with
// stars_on at 0; only the class depends on it.
void classify_stars(StarList* head, double c1, double c2, double c3, int16_t stars_on) {
    for (StarRecord* star = head ? head->next : nullptr; star; star = star->next) {
        star->screen_x = -1;
        star->ra_hours = star_ra_hours(*star);
        star->dec_degrees = star_dec_degrees(*star);
        star->magnitude = star_magnitude(*star);
        const double d = star->dec_degrees * RAD_PER_DEG;
        star->sin_dec = std::sin(d);
        star->cos_dec = std::cos(d);
        if (!stars_on) {
            star->star_class = 14;
            continue;
        }
        const double m = star->magnitude;
        // Expects c1 <= c2 <= c3. A magnitude equal to a cutoff falls in the dimmer class: with 1,
        // 3 and 5, a star of 3.0 gets 13.
        star->star_class = m < c1 ? 11 : m < c2 ? 12 : m < c3 ? 13 : 14;
    }
}
