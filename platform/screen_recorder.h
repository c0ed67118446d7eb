// Inside the platform layer: recording the emulated screen as a film
// (TELURA_RECORD, the script's `record`, the window's Ctrl+F6). A frame is
// the screen as a screenshot holds it (graphics: the framebuffer with its
// palette; text: the 8 x 16 font picture), never the window's pointer.
//
// Headless, frames are counted at TELURA_FPS (30 when unset): every frame
// of a display is one frame, taken when the program next asks for input
// (where the script's `dump` after `frames` takes its picture, so that the
// film and the dumps agree), a wait shows a changed screen as one frame,
// and a delay holds the screen for as many frames as its time fills. In the
// window every presented picture that changed is one frame, stamped by the
// clock at the window's pace, so that the film plays as the window looked.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/film_recorder.h"

namespace pc {

enum class FilmPace { Frames, Clock };

// How a recording ended: `kept` a film at `path` (complete unless `why`
// says what cut it short); nothing kept when the film could not start.
struct FilmEnd {
    std::string path;
    bool kept = false;
    std::string why;                             // empty: the film is complete
    long dropped = 0;                            // pictures left out as the encoder fell behind
};

class ScreenRecorder {
public:
    ScreenRecorder(FilmPace pace, int fps) : pace_(pace), fps_(fps > 0 ? fps : 30) {}
    // Told of every end, after its line on the error output (the window puts
    // it in its title).
    void on_end(std::function<void(const FilmEnd&)> hook) { on_end_ = std::move(hook); }

    // Starts recording into `path`, its kind by its ending; `now` in seconds.
    // False when it cannot start (the end is told as for any other).
    bool start(const std::string& path, double now);
    bool recording() const { return film_.running() && !ending_; }
    const std::string& path() const { return path_; }
    int fps() const { return fps_; }

    // Frames paced by frames: a display ended a frame; the program asks
    // for input (`waits`: a wait); a delay of `seconds`.
    void frame_end();
    void asked(bool waits);
    void held(double seconds);
    // Frames paced by the clock.
    void presented(double now);

    // Ends the recording and tells how (nothing when none runs).
    void stop(double now);
    // Ends the recording on the encoder's thread, so that the screen goes
    // on meanwhile: check() tells how once the file is ended (stop() and
    // start() wait for it).
    void stop_soon(double now);
    // Tells the end of a film ended on the encoder's thread, and ends a
    // recording whose encoder has failed; call often.
    void check();

private:
    void add_frame(int64_t time);
    void last_frames(double now);
    void end_now();
    void tell(const FilmEnd& end);

    FilmPace pace_;
    int fps_;
    FilmRecorder film_;
    std::string path_;
    double start_time_ = 0.0;
    int64_t next_time_ = 0;                      // frames: the next frame's number
    int64_t last_time_ = -1;
    uint64_t last_generation_ = 0;
    bool any_frame_ = false;
    bool frame_pending_ = false;                 // a frame ended and is not taken yet
    bool ending_ = false;                        // the encoder's thread ends the file
    double held_ = 0.0;                          // delay time not yet a whole frame
    std::function<void(const FilmEnd&)> on_end_;
};

// Where a film named in TELURA_RECORD or a script goes: a plain name into the
// folder of dumps, a path as it is.
std::string film_path_of(const std::string& name, const std::string& screens_folder);

}  // namespace pc
