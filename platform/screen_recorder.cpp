#include "platform/screen_recorder.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/trace.h"
#include "platform/screen.h"

namespace pc {

namespace {

FilmPicture screen_picture() {
    const EmulatedScreen& s = screen();
    FilmPicture p;
    if (s.graphics && s.width > 0 && s.height > 0 &&
        s.pixels.size() >= static_cast<size_t>(s.width) * static_cast<size_t>(s.height)) {
        p.width = s.width;
        p.height = s.height;
        p.pixels.assign(s.pixels.begin(), s.pixels.begin() + static_cast<std::ptrdiff_t>(s.width) * s.height);
        std::memcpy(p.palette, s.palette, sizeof p.palette);
        p.entries = 256;
    } else {
        p.text = true;
        std::memcpy(p.chars, s.chars, sizeof p.chars);
        std::memcpy(p.attrs, s.attrs, sizeof p.attrs);
    }
    return p;
}

}  // namespace

std::string film_path_of(const std::string& name, const std::string& screens_folder) {
    return name.find('/') == std::string::npos ? screens_folder + name : name;
}

bool ScreenRecorder::start(const std::string& path, double now) {
    stop(now);
    FilmKind kind;
    std::string why;
    if (!film_kind_of(path, kind)) {
        tell(FilmEnd{path, false, std::string("a film's name ends in ") + FILM_ENDINGS + ", not \"" + path + "\""});
        return false;
    }
    FilmOptions options;
    options.fps = fps_;
    options.repeatable = pace_ == FilmPace::Frames;
    options.live = pace_ == FilmPace::Clock;
    if (!film_.start(path, kind, options, why)) {
        tell(FilmEnd{path, false, why});
        return false;
    }
    path_ = path;
    start_time_ = now;
    next_time_ = 0;
    last_time_ = -1;
    any_frame_ = false;
    frame_pending_ = false;
    held_ = 0.0;
    return true;
}

void ScreenRecorder::add_frame(int64_t time) {
    if (time <= last_time_) time = last_time_ + 1;
    film_.add(screen_picture(), time, pace_ == FilmPace::Frames);
    last_time_ = time;
    last_generation_ = screen().generation;
    any_frame_ = true;
}

void ScreenRecorder::frame_end() {
    check();
    if (!recording()) return;
    if (frame_pending_) add_frame(next_time_++);     // no question came between two frame ends
    frame_pending_ = true;
}

void ScreenRecorder::asked(bool waits) {
    if (!recording()) return;
    if (frame_pending_) {
        frame_pending_ = false;
        add_frame(next_time_++);
    } else if (waits) {
        check();
        if (recording() && (!any_frame_ || screen().generation != last_generation_)) add_frame(next_time_++);
    }
}

void ScreenRecorder::held(double seconds) {
    check();
    if (!recording() || seconds <= 0) return;
    asked(false);
    held_ += seconds * fps_;
    for (; held_ >= 1.0 - 1e-9; held_ -= 1.0) add_frame(next_time_++);
}

void ScreenRecorder::presented(double now) {
    check();
    if (!recording() || (any_frame_ && screen().generation == last_generation_)) return;
    add_frame(std::llround((now - start_time_) * fps_));
}

void ScreenRecorder::last_frames(double now) {
    asked(false);
    // The window's last picture stays on until the key that stopped it.
    if (pace_ == FilmPace::Clock && any_frame_) {
        int64_t end = std::llround((now - start_time_) * fps_);
        if (end > last_time_ + 1) add_frame(end);
    }
}

void ScreenRecorder::end_now() {
    ending_ = false;
    std::string why;
    bool whole = film_.stop(why);
    tell(FilmEnd{path_, true, whole ? "" : why, film_.dropped()});
}

void ScreenRecorder::stop(double now) {
    if (recording()) last_frames(now);
    if (film_.running()) end_now();
}

void ScreenRecorder::stop_soon(double now) {
    if (!recording()) return;
    last_frames(now);
    if (!recording()) return;                    // the encoder failed meanwhile
    ending_ = true;
    film_.stop_soon();
}

void ScreenRecorder::check() {
    if (ending_) {
        if (film_.ended()) end_now();
        return;
    }
    std::string why;
    if (!recording() || !film_.failed(why)) return;
    std::string ignored;
    film_.stop(ignored);
    tell(FilmEnd{path_, true, why});
}

void ScreenRecorder::tell(const FilmEnd& end) {
    if (!end.kept) {
        std::fprintf(stderr, "telura: no film: %s\n", end.why.c_str());
    } else if (end.why.empty()) {
        if (end.dropped > 0)
            std::fprintf(stderr, "telura: film %s (%ld pictures left out: the encoder fell behind)\n",
                         end.path.c_str(), end.dropped);
        else
            std::fprintf(stderr, "telura: film %s\n", end.path.c_str());
        trace("film " + end.path);
    } else {
        std::fprintf(stderr, "telura: the film %s ended early (%s); the part recorded plays\n", end.path.c_str(),
                     end.why.c_str());
    }
    if (on_end_) on_end_(end);
}

}  // namespace pc
