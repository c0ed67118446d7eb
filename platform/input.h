// Inside the platform layer: the keyboard buffer, Ctrl-Break and the
// program's asks for input, through which the backend takes in events.
#pragma once

#include <functional>

#include "platform/backend.h"

namespace pc {

// The program asks for input: the backend takes in its events (or the input
// script runs), then a pending Ctrl-Break calls the handler.
void ask_input(Ask kind);
// The backend lets the next `tests` tests pass without a look at the host
// (the window looks at its events about once a millisecond of work, not on
// every key-ready test between two stars). Waits always reach the backend.
void set_test_credit(int tests);
// Hands the credit over to a display loop that leaves out that many of its
// tests between objects instead; the test after them looks at the host.
int take_test_credit();
// The program's Ctrl-Break handler (pc_system.h tells what it does).
void set_break_handler(std::function<void()> handler);
void request_break();          // safe inside a signal handler
void request_close();          // the window closed: raised as HostStop::WindowClosed
void reset_input();            // no keys, no break pending (a new run)
void check_close();            // raises a pending close of the window
void check_break();            // check_close, then the break handler when a break is pending

// The keyboard buffer holds the DOS key stream: an extended key is a 0, then
// its scan code. Keys typed in the window beyond a full buffer are dropped;
// scripted keys always fit.
void push_key(int code, bool typed = false);
void push_extended_key(int scan, bool typed = false);
bool key_pending();
int pop_key();
void clear_keys();

}  // namespace pc
