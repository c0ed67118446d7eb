// The headless backend: no window; input comes from the script, delays only
// move the monotonic clock, the speaker is silent.
#include <chrono>
#include <climits>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/clocks.h"
#include "platform/input_script.h"
#include "platform/platform_settings.h"
#include "platform/screen_dump.h"
#include "platform/screen_recorder.h"

namespace pc {

namespace {

// Films are paced by frames at TELURA_FPS, 30 frames a second when unset.
int film_rate() {
    int fps = platform_settings().fps;
    return fps > 0 ? fps : 30;
}

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::vector<ScriptItem> items)
        : script_(std::move(items)), recorder_(FilmPace::Frames, film_rate()) {
        script_.record_into(&recorder_);
    }
    void ask(Ask kind) override {
        bool waits = kind == Ask::Wait;
        recorder_.asked(waits);
        script_.advance(waits);
        if (waits) recorder_.asked(true);        // a film that started at this wait
    }
    void frame_end() override {
        recorder_.frame_end();
        script_.frame_end();
    }
    // Held by `frames` or `wait`, the script runs no line before the frame
    // ends or the program waits.
    long tests_to_leave_out() override { return script_.stopped() ? LONG_MAX : 0; }
    void delay(int ms, bool waits) override {
        if (ms > 0) advance_monotonic(ms / 1000.0);
        recorder_.held(ms / 1000.0);
        if (waits) script_.advance(true, false);
    }
    void sound(int) override {}
    void keep_alive(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void close() override {}
    void record(const std::string& path) override {
        recorder_.start(film_path_of(path, screens_folder()), monotonic_seconds());
    }
    void end_recording() override { recorder_.stop(monotonic_seconds()); }

private:
    InputScript script_;
    ScreenRecorder recorder_;
};

std::unique_ptr<Backend>& current() {
    static std::unique_ptr<Backend> b(new HeadlessBackend({}));
    return b;
}

}  // namespace

Backend& backend() { return *current(); }

void set_backend(std::unique_ptr<Backend> b) {
    if (b) current() = std::move(b);
}

std::unique_ptr<Backend> make_headless_backend(const std::string& text, std::string& why) {
    std::vector<ScriptItem> items;
    if (!parse_script(text, items, why)) return nullptr;
    return std::unique_ptr<Backend>(new HeadlessBackend(std::move(items)));
}

bool start_headless_script(const std::string& text, std::string& why) {
    std::unique_ptr<Backend> b = make_headless_backend(text, why);
    if (!b) return false;
    set_backend(std::move(b));
    return true;
}

}  // namespace pc
