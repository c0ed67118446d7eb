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

namespace pc {

namespace {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(std::vector<ScriptItem> items) : script_(std::move(items)) {}
    void ask(Ask kind) override { script_.advance(kind == Ask::Wait); }
    void frame_end() override { script_.frame_end(); }
    // Held by `frames` or `wait`, the script runs no line before the frame
    // ends or the program waits.
    long tests_to_leave_out() override { return script_.stopped() ? LONG_MAX : 0; }
    void delay(int ms, bool waits) override {
        if (ms > 0) advance_monotonic(ms / 1000.0);
        if (waits) script_.advance(true, false);
    }
    void sound(int) override {}
    void keep_alive(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void close() override {}

private:
    InputScript script_;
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
