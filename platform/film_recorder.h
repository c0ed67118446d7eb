// Inside the platform layer: a film encoded on a thread of its own, so that
// the screen keeps its pace while the codec works. Pictures wait in a short
// queue; the program's thread only copies the screen into it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/film_encoder.h"

namespace pc {

class FilmRecorder {
public:
    ~FilmRecorder();

    // Opens the film (here, so that a name that cannot be written is known
    // at once) and starts the thread; false with `why`.
    bool start(const std::string& path, FilmKind kind, const FilmOptions& options, std::string& why);
    bool running() const { return worker_.joinable(); }
    // One picture for the film at `time` (in 1/fps seconds). `wait`: when
    // the queue is full, wait for room (a headless run records every
    // frame); otherwise the picture is left out and the one before it
    // stays on the screen a little longer (a window keeps its pace).
    void add(FilmPicture&& picture, int64_t time, bool wait);
    // The encoder's failure (a full disk, a codec error), the first time it
    // is asked for after it happened: true with `why`. The film has then ended.
    bool failed(std::string& why);
    // Encodes what is queued and ends the file; false with `why` when the
    // film could not be written whole (the part written is kept).
    bool stop(std::string& why);
    // Asks the thread to encode what is queued and end the file there (the
    // flush of the codec and the rewrite of an .mp4 with its index in front
    // take their time); ended() says when it has, and stop() then returns
    // at once with the result.
    void stop_soon();
    bool ended();
    // Pictures left out because the queue was full.
    long dropped() const { return dropped_; }

private:
    struct Item {
        FilmPicture picture;
        int64_t time;
    };
    void run();

    FilmEncoder encoder_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> queue_;
    bool stopping_ = false;
    bool failed_ = false, failure_told_ = false;
    std::string failure_;
    bool ended_ = false, ended_whole_ = false;   // the file is ended, and how
    std::string end_why_;
    long dropped_ = 0;
};

}  // namespace pc
