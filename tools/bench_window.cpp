// Times a Horizon frame with every star shown, in the window (unpaced, as
// TELURA_FPS=0) and headless, side by side in one run: the program runs its
// main loop as usual while this tool plays the user, opening the Horizon,
// letting FRAMES frames pass and leaving it, once on each backend a round.
// It prints each round's mean frame time, the medians and their ratio.
//
//   bench_window [DATA_DIR] [FRAMES] [ROUNDS]
//
// Needs a display (tools/bench_window.sh starts a virtual one).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/pc_system.h"
#include "shell/environment.h"
#include "shell/long_options.h"
#include "shell/program.h"

namespace {

std::string default_data_dir() {
    std::string here = __FILE__;   // .../tools/bench_window.cpp
    const size_t slash = here.rfind("/tools/");
    return slash == std::string::npos ? "data" : here.substr(0, slash) + "/data";
}

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Plays the user over two backends: in the main menu it opens the Horizon
// (key 1) on the backend whose turn it is, and after the frames it leaves.
class Bench : public pc::Backend {
public:
    Bench(std::unique_ptr<pc::Backend> window, std::unique_ptr<pc::Backend> headless, int frames, int rounds,
          std::string folder)
        : frames_(frames), rounds_(rounds), folder_(std::move(folder)) {
        backends_[0] = std::move(window);
        backends_[1] = std::move(headless);
    }

    void ask(pc::Ask kind) override {
        if (kind == pc::Ask::Wait && !pc::key_pending() && in_menu_) {
            start_display();
            return;
        }
        active().ask(kind);
    }
    void frame_end() override {
        active().frame_end();
        if (in_menu_) return;
        if (++frame_ == WARM_UP) started_ = now();
        if (frame_ == WARM_UP + frames_) {
            ms_[turn_].push_back((now() - started_) * 1000.0 / frames_);
            pc::push_key(27);                  // leave the display
            in_menu_ = true;
            turn_ = 1 - turn_;
            if (turn_ == 0) ++round_;
        }
    }
    long tests_to_leave_out() override { return active().tests_to_leave_out(); }
    void delay(int ms, bool waits) override { active().delay(ms, waits); }
    void sound(int hz) override { active().sound(hz); }
    void keep_alive(int ms) override { active().keep_alive(ms); }
    void close() override {
        for (auto& b : backends_) b->close();
    }

private:
    static const int WARM_UP = 20;
    pc::Backend& active() { return *backends_[turn_]; }

    void start_display() {
        if (round_ == rounds_) report();
        in_menu_ = false;
        frame_ = 0;
        pc::push_key('1');
    }

    [[noreturn]] void report() {
        const char* names[2] = {"window", "headless"};
        for (int b = 0; b < 2; ++b) {
            std::printf("%-8s all-star Horizon frame, ms:", names[b]);
            for (double v : ms_[b]) std::printf(" %.3f", v);
            std::printf("  median %.3f\n", median(ms_[b]));
        }
        std::printf("window / headless: %.3f (target at most 1.15)\n", median(ms_[0]) / median(ms_[1]));
        std::fflush(stdout);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        pc::exit(0);
    }

    std::unique_ptr<pc::Backend> backends_[2];
    int frames_, rounds_;
    std::string folder_;                       // the data folder made for the run
    int turn_ = 0, round_ = 0, frame_ = 0;
    bool in_menu_ = true;
    double started_ = 0.0;
    std::vector<double> ms_[2];
};

// A data folder with the shipped star and comet files and a setup that
// shows every star (third cutoff above the faintest magnitude).
std::string all_star_folder(const std::string& data) {
    char name[] = "/tmp/telura-bench-XXXXXX";
    if (!mkdtemp(name)) return "";
    std::string dir = std::string(name) + "/";
    for (const char* f : {"starfile", "cometfil"})
        if (symlink((data + "/" + f).c_str(), (dir + f).c_str()) != 0) return "";
    const char* values[] = {"all stars", "1", "93.210", "45.050", "6", "180.000", "45.000", "0", "1", "1", "0",
                            "1.750", "3.100", "99.000", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1",
                            "5", "0", "0", "0", "6", "30"};
    std::ofstream out(dir + "telura.mnu", std::ios::binary);
    for (const char* v : values) out << v << "\r\n";
    return out ? dir : "";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string data = argc > 1 ? argv[1] : default_data_dir();
    const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 400;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    const std::string folder = all_star_folder(data);
    if (folder.empty()) {
        std::fprintf(stderr, "bench_window: cannot set up a data folder from %s\n", data.c_str());
        return 1;
    }
    setenv("TELURA", folder.c_str(), 1);
    setenv("TELURA_FPS", "0", 1);
    setenv("TELURA_SOUND", "off", 1);
    // Started headless; the tool then brings its own two backends.
    std::string frames_script;
    for (int i = 0; i < 1000; ++i) frames_script += "frames 2000000000\n";
    std::ofstream(folder + "script") << frames_script;
    setenv("TELURA_VIDEO", "headless", 1);
    setenv("TELURA_INPUT", (folder + "script").c_str(), 1);
    Environment environment;
    std::vector<std::string> complaints;
    std::string why;
    if (!read_environment(environ, environment, complaints) || !pc::start(environment, why)) {
        std::fprintf(stderr, "bench_window: %s\n", why.c_str());
        return 1;
    }
    std::unique_ptr<pc::Backend> window = pc::make_sdl_backend(why);
    // Headless: a display's frames pass without input; the tool brings the keys.
    std::unique_ptr<pc::Backend> headless = pc::make_headless_backend(frames_script, why);
    if (!window || !headless) {
        std::fprintf(stderr, "bench_window: %s\n", why.c_str());
        return 1;
    }
    pc::set_backend(std::unique_ptr<pc::Backend>(new Bench(std::move(window), std::move(headless), frames, rounds, folder)));
    char* args[] = {argv[0], const_cast<char*>("-s"), nullptr};
    try {
        ProgramState program;
        start_program(2, args, environment, LongRequests{}, program);
        run_main_loop(program);
    } catch (const pc::RunEnd& end) {
        return end.status;
    }
}
