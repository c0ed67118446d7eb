// The emulated PC: start and end of the run, waits, frames, speaker, clocks,
// printer port, command shell, Ctrl-Break and the trace.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pc {

// Chooses the backend from TELURA_VIDEO (or the display), opens the window or
// the input script. On failure writes a clear message to the error output and
// ends the process with status 255. Call once, first thing in main.
void start();
// Writes "exit S" to the trace, closes the backend and ends the process.
[[noreturn]] void exit(int status);

// Ctrl-Break (Ctrl-C/Ctrl-Break in the window, SIGINT, script "break", closing
// the window). The handler is called from inside the next platform call that
// asks for input, waits or delays; it is expected not to return.
void set_break_handler(void (*handler)());

// A wait: gives up the time slice (sleeps on the backend's event wait).
void idle();
// The running display finished one pass of its frame loop (or a table one refresh).
void frame_end();

void delay_ms(int ms);          // in headless mode only moves the monotonic clock
// A delay the program spends waiting with nothing else to do (a pause on a
// message): as delay_ms, and for the input script a wait.
void wait_ms(int ms);
void sound(int hz);             // speaker on at hz
void nosound();                 // speaker off

struct WallClock { int year, month, day, hour, minute, second; };
WallClock wall_clock();         // local civil time of the user (or TELURA_CLOCK)
// Universal time from the system, to the second; false (and `utc` untouched)
// while the clock is frozen, whose value is then the observer's local time.
bool universal_clock(WallClock& utc);
double monotonic_seconds();     // steady clock, well below 1 ms resolution

// First parallel port. A job is the bytes between begin and end; end writes
// "print N" to the trace. put_byte returns false on time-out: no printer, or
// one that has not taken the bytes before it (the byte is not sent then).
// flush hands on what is still held, false on time-out; end drops what a
// destination never took. None of them blocks for longer than a time-out,
// but flush waits a few seconds at most for a print queue to accept a page.
// `title` names the job in a print queue ("TELURA Horizon").
void printer_begin_job(const std::string& title);
bool printer_put_byte(uint8_t byte);
bool printer_ready();
bool printer_flush();
void printer_end_job();
// Where the last job's pages went, for the user to read ("queue PDF",
// "~/Documents/telura-20270101-120000.pdf", "pdf|lp"); empty when the job
// sent nothing. end also writes it to the trace as "printed WHERE".
std::string printer_delivered();

// Runs the interactive command interpreter `command` in the terminal the
// program was started from (traced "shell CMD"). Returns false, with `why`
// filled, when there is no terminal to run it in.
bool run_shell(const std::string& command, std::string& why);

// One line of the trace (TELURA_TRACE), flushed at once.
void trace(const std::string& line);

// Whether the standard input is a terminal.
bool stdin_is_terminal();
// Reads one key from the terminal (for "Press any key" on the error output);
// returns at once when standard input is not a terminal.
void terminal_wait_key();

}  // namespace pc
