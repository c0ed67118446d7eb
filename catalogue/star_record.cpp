#include "catalogue/star_record.h"

#include <cstring>

#include "platform/regular_file.h"

namespace {

// A text field of the record, cut at its width when the file holds no NUL.
void copy_field(char* destination, const uint8_t* source, size_t width) {
    std::memcpy(destination, source, width);
    destination[width - 1] = '\0';
}

float little_endian_float(const uint8_t* p) {
    const uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                          static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void decode_star_record(const void* data, StarFileRecord& record) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    const StarCodes codes = decode_star_codes(bytes);
    record.ra_code = codes.ra_code;
    record.dec_code = codes.dec_code;
    copy_field(record.constellation, bytes + 6, sizeof record.constellation);
    copy_field(record.name, bytes + 23, sizeof record.name);
    record.magnitude_code = codes.magnitude_code;
    copy_field(record.object_type, bytes + 44, sizeof record.object_type);
    copy_field(record.spectral_type, bytes + 47, sizeof record.spectral_type);
}

StarFileReader::StarFileReader(const char* path) : file_(pc::open_regular_file(path, "rb")) {
    if (!file_) return;
    uint8_t bytes[4];
    has_version_ = std::fread(bytes, 1, sizeof bytes, file_) == sizeof bytes;
    if (has_version_) version_ = little_endian_float(bytes);
}

StarFileReader::~StarFileReader() {
    if (file_) std::fclose(file_);
}

bool StarFileReader::next(StarRecordBytes& bytes) {
    if (!file_ || !has_version_) return false;
    if (std::fread(bytes, 1, STAR_RECORD_SIZE, file_) != STAR_RECORD_SIZE) return false;
    ++number_;
    return true;
}
