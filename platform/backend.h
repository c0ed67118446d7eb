// Inside the platform layer: the backend that shows the screen and brings in
// input, either a window (SDL) or the headless input script.
#pragma once
#include <memory>
#include <string>

namespace pc {

// A test (key-ready test, mouse query) never waits; a wait (key read with
// nothing pending, idle) gives up the time slice.
enum class Ask { Test, Wait };

class Backend {
public:
    virtual ~Backend() = default;
    // The program asks for input: take in events (a test), or sleep until
    // one arrives or the picture needs presenting (a wait).
    virtual void ask(Ask kind) = 0;
    virtual void frame_end() = 0;
    // How many of the program's next tests between the objects of a frame
    // may be left out, as they could find nothing and change nothing: the
    // program does not ask before the count is used up or the frame ends.
    virtual long tests_to_leave_out() { return 0; }
    // A delay of `ms`; `waits`: the program has nothing else to do meanwhile.
    virtual void delay(int ms, bool waits) = 0;
    virtual void sound(int hz) = 0;            // 0: speaker off
    // Keeps the window shown and answering for up to `ms` (while a command
    // runs in the terminal).
    virtual void keep_alive(int ms) = 0;
    virtual void close() = 0;
    // Records the screen into the film `path` (TELURA_RECORD); a film that
    // cannot start is told on the error output and the run goes on.
    virtual void record(const std::string& path) { (void)path; }
    // The run ends: a film being recorded is finished, so that it plays.
    virtual void end_recording() {}
};

Backend& backend();
void set_backend(std::unique_ptr<Backend> b);

// Headless with the script `text`; false, with `why`, when a line is unreadable.
bool start_headless_script(const std::string& text, std::string& why);
std::unique_ptr<Backend> make_headless_backend(const std::string& text, std::string& why);
std::unique_ptr<Backend> make_sdl_backend(std::string& why);   // null on failure

}  // namespace pc
