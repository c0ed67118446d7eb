// The program ends every run by returning to its caller, so that one process
// can run it again: runs of each kind of ending, one after another in this
// process, each with its status and trace, and the first run once more at
// the end with the same screen and trace as the first time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/program.h"
#include "support/scratch_dir.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line of a text.
std::string last_line(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

struct RunCase {
    std::string script;
    std::vector<std::string> args;
    int status;
    std::string trace_end;   // the trace's last lines
};

class Runs {
public:
    Runs() : folder_(make_scratch_dir("telura-runs")) {}
    ~Runs() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Runs the program with `run`'s script and options in a folder of its
    // own; returns the exit status, with `trace` and `menu` (the text dump
    // "menu", when the script writes it).
    int start(const RunCase& run, std::string& trace, std::string& menu) {
        const std::string dir = folder_ + "/" + std::to_string(++count_);
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/script") << run.script;
        // The shipped catalogue in a data folder of the run's own: never a
        // setup file a user keeps in the checkout's data folder.
        std::filesystem::create_directories(dir + "/data");
        for (const char* name : {"starfile", "cometfil"})
            std::filesystem::copy_file(std::string(TELURA_SOURCE_DIR) + "/data/" + name,
                                       dir + "/data/" + name);
        std::vector<std::string> entries = {
            "TELURA=" + dir + "/data/", "TELURA_VIDEO=headless",
            "TELURA_INPUT=" + dir + "/script", "TELURA_SCREENS=" + dir, "TELURA_TRACE=" + dir + "/trace",
            "TELURA_CLOCK=1992-07-04 20:30:00", "XDG_CONFIG_HOME=" + dir};
        std::vector<char*> envp;
        for (std::string& e : entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> words = {"telura"};
        words.insert(words.end(), run.args.begin(), run.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        const int status = run_telura(static_cast<int>(words.size()), argv.data(), envp.data());
        trace = contents(dir + "/trace");
        menu = contents(dir + "/menu.txt");
        return status;
    }

private:
    std::string folder_;
    int count_ = 0;
};

TEST(Runs, EachEndReturnsHereAndTheNextRunStartsAfresh) {
    const RunCase runs[] = {
        {"wait\ndump menu\nkey esc\nkey y\n", {"-s"}, 0, "exit 0"},        // Esc Y
        {"wait\n", {"-s"}, 3, "script exhausted\nexit 3"},                  // the script used up
        {"wait\nbreak\nwait\n", {"-s"}, 0, "exit 0"},                       // Ctrl-Break
        {"", {"-P0"}, 255, "beep 5\nexit 255"},                             // a failed check
    };
    Runs program;
    std::string first_trace, first_menu;
    for (const RunCase& run : runs) {
        SCOPED_TRACE(run.script);
        std::string trace, menu;
        EXPECT_EQ(program.start(run, trace, menu), run.status);
        EXPECT_EQ(trace.substr(trace.size() - std::min(trace.size(), run.trace_end.size() + 1)),
                  run.trace_end + "\n");
        if (first_trace.empty()) {
            first_trace = trace;
            first_menu = menu;
        }
    }
    std::string trace, menu;
    EXPECT_EQ(program.start(runs[0], trace, menu), 0);
    EXPECT_EQ(trace, first_trace);
    EXPECT_EQ(menu, first_menu);
    EXPECT_NE(menu.find("T E L U R A"), std::string::npos);   // the main menu
    EXPECT_EQ(last_line(trace), "exit 0");
}

}  // namespace
