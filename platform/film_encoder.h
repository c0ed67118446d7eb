// Inside the platform layer: one film of the PC screen written with FFmpeg's
// libraries. The kind follows the file's name: .mp4 H.264 (yuv420p), .webm
// VP9, .mkv lossless FFV1 (every pixel exact), .gif an animated picture in
// the screen's own palette that loops for ever. Every frame has the film's
// one size, FILM_WIDTH x FILM_HEIGHT: the screen's picture is enlarged by the
// largest whole factor that fits, pixels kept sharp, centred on black.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pc {

enum class FilmKind { MP4, WEBM, MKV, GIF };

// The kind a name asks for by its ending (any case); false for another name.
bool film_kind_of(const std::string& path, FilmKind& kind);
// For messages: the endings a film may have.
extern const char* const FILM_ENDINGS;

constexpr int FILM_WIDTH = 1280, FILM_HEIGHT = 960;

// Where a picture of width x height stands in the film's frame.
struct FilmPlacement {
    int factor, x, y;
};
FilmPlacement film_placement(int width, int height);

// One picture of the PC screen: indexed pixels at the mode's size with the
// palette as 6-bit DAC values, or a text screen's cells (drawn with the 8 x 16
// font and the 16 text colours when the picture is encoded).
struct FilmPicture {
    bool text = false;
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t palette[256][3] = {};
    int entries = 16;                    // palette entries in use
    uint8_t chars[25][80] = {}, attrs[25][80] = {};
};

struct FilmOptions {
    int fps = 30;                        // frame times count in 1/fps seconds
    bool repeatable = true;              // the same frames give the same bytes (no dates, no random ids)
    bool live = false;                   // keeps pace with a window: the faster settings of the codec
    std::string encoder;                 // another encoder than the kind's own (tests)
};

class FilmEncoder {
public:
    FilmEncoder();
    ~FilmEncoder();                      // finishes the file when finish was not called
    FilmEncoder(const FilmEncoder&) = delete;
    FilmEncoder& operator=(const FilmEncoder&) = delete;

    // Creates the file and readies the codec; false with `why` (no file is left).
    bool open(const std::string& path, FilmKind kind, const FilmOptions& options, std::string& why);
    // One frame shown from `time` (in 1/fps seconds, later than the frame
    // before) until the next frame's time; false with `why` when the file
    // cannot take it (a full disk): the film then ends, and what was
    // written stays playable after finish.
    bool add(const FilmPicture& picture, int64_t time, std::string& why);
    // Ends the film: the frames still in the codec, the file's index. An .mp4
    // written whole gets its index at the front (for web pages); false with
    // `why` when the end could not be written.
    bool finish(std::string& why);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pc
