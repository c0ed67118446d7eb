// Inside the platform layer: the input script of a headless run
// (TELURA_INPUT), read whole at start and run lazily as the program asks.
#pragma once
#include <string>
#include <vector>

#include "platform/clocks.h"
#include "platform/screen_recorder.h"

namespace pc {

struct ScriptItem {
    enum Kind { KEYS, PRESS, AT, MOVE, FRAMES, WAIT, DUMP, CLOCK, BREAK, RECORD };
    Kind kind = KEYS;
    std::vector<int> keys;       // KEYS: the key stream (extended keys as 0, scan code)
    int a = 0, b = 0;            // PRESS: button mask; AT, MOVE: x, y; FRAMES: count
    std::string name;            // DUMP; RECORD: the film, empty for `record stop`
    WallClock clock{};           // CLOCK
    int line = 0;                // 1-based line of the script
};

// Reads the whole script. On an unreadable line returns false with `why`
// naming the line by number and text.
bool parse_script(const std::string& text, std::vector<ScriptItem>& items, std::string& why);

class InputScript {
public:
    explicit InputScript(std::vector<ScriptItem> items) : items_(std::move(items)) {}
    // Where `record` lines start and stop films.
    void record_into(ScreenRecorder* recorder) { recorder_ = recorder; }
    // The program asks for input (`waits`: a wait rather than a test): when no
    // scripted input is pending, runs lines until one gives input or stops.
    // When the script is used up, traces "script exhausted" and raises the
    // end of the run (HostStop::ScriptExhausted, status 3).
    // A timed pause (`ends_when_used_up` false) runs the lines due but goes on
    // when the script is used up: it needs no input to end.
    void advance(bool waits, bool ends_when_used_up = true);
    void frame_end();
    // Stopped at `frames` or `wait`: a test runs no line before the next
    // frame end or wait.
    bool stopped() const { return frames_left_ > 0 || waiting_for_wait_; }

private:
    void run(const ScriptItem& item);
    std::vector<ScriptItem> items_;
    size_t next_ = 0;
    int frames_left_ = 0;
    bool waiting_for_wait_ = false;
    ScreenRecorder* recorder_ = nullptr;
};

}  // namespace pc
