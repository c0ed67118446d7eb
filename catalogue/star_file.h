// The star file and the in-memory star list: positions and magnitudes stay in
// memory for drawing, the texts of each object are read back from the file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/star_record.h"

// One node of the star list; the list starts with a head node whose only
// used field is next.
struct StarRecord {
    int16_t record_index;     // number of the record in the star file
    uint8_t star_class;       // brightness class 11..14; 14 is not drawn
    uint16_t ra_code;         // right ascension in hours x 2000
    int16_t dec_code;         // declination in degrees x 100
    uint8_t magnitude_code;   // (magnitude + 1.46) x 10
    int16_t screen_x, screen_y;   // where the symbol was last drawn, -1: not drawn
    // What the displays take from the codes, set by classify_stars: right
    // ascension (hours), declination (degrees), magnitude, and the sine and
    // cosine of the declination in radians.
    double ra_hours, dec_degrees, magnitude, sin_dec, cos_dec;
    StarRecord* next;
};
using StarList = StarRecord;

inline double star_ra_hours(const StarRecord& star) { return star_ra_hours(star.ra_code); }
inline double star_dec_degrees(const StarRecord& star) { return star_dec_degrees(star.dec_code); }
inline double star_magnitude(const StarRecord& star) { return star_magnitude(star.magnitude_code); }

constexpr float STAR_FILE_MIN_VERSION = 6.0f;
constexpr float STAR_FILE_MAX_VERSION = 1000.0f;
constexpr size_t MEMORY_RESERVE = 32000;
constexpr long STAR_RECORD_LIMIT = 32768;      // record numbers 0..32767
constexpr double NO_MAGNITUDE_LIMIT = -32767.0;
constexpr int STAR_FILE_VERSION_EXIT = -999;

// The brightest and the dimmest magnitude of the stars a read kept.
struct StarMagnitudes {
    float brightest = 99.0f;   // 99.0 while nothing is loaded
    float dimmest = -99.0f;    // -99.0 while nothing is loaded
};

// What the reader reports as it goes, for the progress lines of the start-up
// screen. FileMissing: the file cannot be opened (nothing follows). Reading:
// the version is accepted and the records are read. OutOfMemory: no room for
// another node; the list ends there (Done follows). Done: star_count stars kept.
enum class StarLoadStage { FileMissing, Reading, OutOfMemory, Done };
struct StarLoadProgress {
    StarLoadStage stage;
    float version;          // the file's version once read, else 0
    int16_t star_count;     // stars kept so far
};
using StarLoadCallback = void (*)(const StarLoadProgress& progress, void* context);

// Reads the star file into a new star list: the stars at or above
// magnitude_limit, at most count_limit of them. Returns the head node (null
// only without memory for it). A version outside the accepted range raises
// CatalogueFault::StarFileVersion and leaves the list empty. With magnitudes,
// the range of the stars kept goes there.
StarList* read_star_file(const char* star_path, int16_t& star_count, double magnitude_limit,
                         int16_t count_limit, StarLoadCallback progress = nullptr,
                         void* context = nullptr, StarMagnitudes* magnitudes = nullptr);

// Reads record `index` of the star file at `star_path` into a buffer of
// STAR_RECORD_SIZE bytes: 0, or -1 when the file cannot be opened or holds no
// such record.
int16_t read_star_record(const std::string& star_path, int16_t index, void* buffer);
int16_t read_star_record(const std::string& star_path, int16_t index, StarFileRecord& record);

// Before a sky display: the brightness class of every star by the three
// magnitude cutoffs (14, not drawn, for all when stars_on is 0), no symbol
// drawn yet, and the display's numbers of each star.
void classify_stars(StarList* head, double c1, double c2, double c3, int16_t stars_on);
