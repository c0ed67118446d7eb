#include "platform/input.h"

#include <csignal>
#include <deque>
#include <utility>

#include "platform/backend.h"
#include "platform/run_end.h"

namespace pc {

namespace {

std::deque<int> buffer;
const size_t TYPED_KEYS_MAX = 32;     // bytes, as the BIOS buffer of 15 keys and a few more
volatile std::sig_atomic_t break_pending = 0;
bool close_pending = false;
std::function<void()> break_handler;
int test_credit = 0;

}  // namespace

void set_break_handler(std::function<void()> handler) { break_handler = std::move(handler); }

void request_break() { break_pending = 1; }
void request_close() { close_pending = true; }

void reset_input() {
    buffer.clear();
    break_pending = 0;
    close_pending = false;
    test_credit = 0;
}

void check_close() {
    if (!close_pending) return;
    close_pending = false;
    host_stop(HostStop::WindowClosed, 0);
}

void check_break() {
    check_close();
    if (!break_pending) return;
    break_pending = 0;
    if (break_handler) {
        // A copy: the handler may put another in its place while it runs.
        const std::function<void()> handler = break_handler;
        handler();
        return;
    }
    // No handler installed: Ctrl-Break ends the run, as DOS did.
    pc::exit(0);
}

void ask_input(Ask kind) {
    if (kind == Ask::Test && test_credit > 0) --test_credit;
    else backend().ask(kind);
    check_break();
}

void set_test_credit(int tests) { test_credit = tests > 0 ? tests : 0; }

int take_test_credit() {
    const int tests = test_credit;
    test_credit = 0;
    return tests;
}

void push_key(int code, bool typed) {
    if (typed && buffer.size() >= TYPED_KEYS_MAX) return;
    buffer.push_back(code & 0xFF);
}

void push_extended_key(int scan, bool typed) {
    if (typed && buffer.size() + 2 > TYPED_KEYS_MAX) return;
    buffer.push_back(0);
    buffer.push_back(scan & 0xFF);
}

bool key_pending() { return !buffer.empty(); }

int pop_key() {
    if (buffer.empty()) return 0;
    int code = buffer.front();
    buffer.pop_front();
    return code;
}

void clear_keys() { buffer.clear(); }

}  // namespace pc
