// Star files for tests, written byte by byte as the star file holds them
// (independently of the program's decoder, which the tests check).
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "catalogue/star_record.h"

// A 50-byte record as the star file holds it.
inline std::string star_record(double ra_hours, double dec_degrees, double magnitude,
                               const char* constellation = "Orion", const char* name = "Test",
                               const char* type = "SS", const char* spectral = "G2") {
    uint8_t r[STAR_RECORD_SIZE] = {};
    const auto ra = static_cast<uint16_t>(ra_hours * 2000.0 + 0.5);
    const auto dec = static_cast<int16_t>(dec_degrees * 100.0 + (dec_degrees < 0 ? -0.5 : 0.5));
    r[2] = ra & 0xFF, r[3] = ra >> 8;
    r[4] = static_cast<uint16_t>(dec) & 0xFF, r[5] = static_cast<uint16_t>(dec) >> 8;
    std::strncpy(reinterpret_cast<char*>(r + 6), constellation, 16);
    std::strncpy(reinterpret_cast<char*>(r + 23), name, 19);
    r[43] = static_cast<uint8_t>((magnitude + 1.46) * 10.0 + 0.5);
    // Two-character fields with no terminator: copy what fits.
    std::memcpy(r + 44, type, std::min<size_t>(std::strlen(type), 2));
    std::memcpy(r + 47, spectral, std::min<size_t>(std::strlen(spectral), 2));
    return std::string(reinterpret_cast<char*>(r), sizeof r);
}

inline std::string version_bytes(float version) {
    char b[4];
    std::memcpy(b, &version, 4);   // the test machine is little-endian, as the file
    return std::string(b, 4);
}
