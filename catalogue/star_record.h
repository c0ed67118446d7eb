// The one decoder of the star file's records. A file is a 4-byte version (a
// little-endian float) and then 50-byte records:
//   0  2 bytes  unused          23 20 bytes  name
//   2  2 bytes  right ascension 43  1 byte   magnitude
//   4  2 bytes  declination     44  3 bytes  object type
//   6 17 bytes  constellation   47  3 bytes  spectral type
// Numbers are little-endian; a text field ends at its first NUL or its width.
// The loader, the sky loop, pick and find all read the records through here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int STAR_RECORD_SIZE = 50;
using StarRecordBytes = uint8_t[STAR_RECORD_SIZE];

// The coded fields a record and the star list hold.
struct StarCodes {
    uint16_t ra_code;         // right ascension in hours x 2000
    int16_t dec_code;         // declination in degrees x 100
    uint8_t magnitude_code;   // (magnitude + 1.46) x 10
};

// One record, its texts always NUL-terminated.
struct StarFileRecord {
    uint16_t ra_code;
    int16_t dec_code;
    char constellation[17];
    char name[20];
    uint8_t magnitude_code;
    char object_type[3];
    char spectral_type[3];
};

inline double star_ra_hours(uint16_t ra_code) { return ra_code / 2000.0; }
inline double star_dec_degrees(int16_t dec_code) { return dec_code / 100.0; }
inline double star_magnitude(uint8_t magnitude_code) { return magnitude_code / 10.0 - 1.46; }

// The coded fields alone, straight from the bytes (no copy of the texts).
inline StarCodes decode_star_codes(const uint8_t* bytes) {
    return {static_cast<uint16_t>(bytes[2] | bytes[3] << 8),
            static_cast<int16_t>(static_cast<uint16_t>(bytes[4] | bytes[5] << 8)), bytes[43]};
}
void decode_star_record(const void* bytes, StarFileRecord& record);

// Reads a star file from its start: the version, then one record after the
// other. A last record shorter than 50 bytes is no record.
class StarFileReader {
public:
    explicit StarFileReader(const char* path);
    ~StarFileReader();
    StarFileReader(const StarFileReader&) = delete;
    StarFileReader& operator=(const StarFileReader&) = delete;

    bool is_open() const { return file_ != nullptr; }
    bool has_version() const { return has_version_; }   // false: shorter than 4 bytes
    float version() const { return version_; }          // 0 without one
    // The next record into `bytes`; false at the end. number() is its number.
    bool next(StarRecordBytes& bytes);
    long number() const { return number_; }

private:
    std::FILE* file_ = nullptr;
    bool has_version_ = false;
    float version_ = 0.0f;
    long number_ = -1;
};
