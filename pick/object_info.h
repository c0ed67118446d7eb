// The chosen object and the rows of the information panel that describe it.
#pragma once
#include <cstdint>

#include "catalogue/star_file.h"
#include "ephemeris/comet_record.h"

constexpr double NO_POSITION = -999.9;
extern const char* const PICK_NAMES[11];

enum PickedKind : int16_t { PICKED_NOTHING = 0, PICKED_STAR, PICKED_BODY, PICKED_COMET };

struct PickedObject {
    int16_t kind = PICKED_NOTHING;
    StarRecord* star = nullptr;
    int16_t body_id = -1;                // BodyId, or the comet's comet_kind 16/17
    const CometRecord* comet = nullptr;
    double ra = NO_POSITION, dec = 0, alt = 0, az = 0;
    double orbit_longitude = 0, orbit_radius = 0;
    double phase = 0, magnitude = 0, sun_distance = 0, earth_distance = 0;
};

// The name printed for a star-file object type code; unknown codes as they are.
const char* object_type_name(const char* code);

struct InfoRow { int16_t x, y; char text[64]; };
constexpr int INFO_ROWS_MAX = 16;
// Lays out the panel rows for `object` on view 0..3 with character metrics H, W.
// `record` is the star's file record, or null when it could not be read.
int build_info_rows(const PickedObject& object, int16_t view, const StarFileRecord* record,
                    int16_t char_height, int16_t char_width, InfoRow (&rows)[INFO_ROWS_MAX]);
