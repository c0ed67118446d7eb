// The emulated PC as the program sees it: start and end of the run, waits,
// frames, speaker, clocks, printer port, command shell, Ctrl-Break and the
// trace. The PC system sits at the top of the platform: it starts the parts
// below and hands them the hooks they report through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/clocks.h"
#include "platform/file_names.h"
#include "platform/run_end.h"
#include "platform/trace.h"

namespace pc {

struct PlatformSettings;

// Starts the emulated PC with the host's settings: opens the trace, sets the
// clock and the mouse, chooses the backend (the window, or headless with its
// input script). False, with `why`, when the PC cannot start; the trace, when
// it could be opened, is open then, so that pc::exit can still write to it.
// A second start (a new run in the same process) starts afresh.
bool start(const PlatformSettings& settings, std::string& why);
// As start, but with no screen: the trace, the clock and a silent speaker,
// for a run that ends before it needs a display (the usage text, an option
// that fails its check).
bool start_without_screen(const PlatformSettings& settings, std::string& why);

// Ctrl-Break (Ctrl-C/Ctrl-Break in the window, SIGINT, script "break"). The
// handler is called from inside the next platform call that asks for input,
// waits or delays; it is expected not to return (it ends the run through
// pc::exit). Without a handler Ctrl-Break ends the run with status 0. The
// handler may hold what it needs of the program (a lambda's captures).
using BreakHandler = std::function<void()>;
void set_break_handler(BreakHandler handler);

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

// First parallel port. A job is the bytes between begin and end; end writes
// "print N" to the trace. put_byte returns false on time-out: no printer, or
// one that has not taken the bytes before it (the byte is not sent then).
// flush hands on what is still held, false on time-out; end drops what a
// destination never took. None of them blocks for longer than a time-out,
// but flush waits a few seconds at most for a print queue to accept a page.
// What is attached to the port from the next job on, in the forms of
// TELURA_PRINTER (the settings' printer at start); "none": nothing; empty: the
// desktop's printer. The page files of the new destination start again at
// NAME.pdf.
void printer_attach(const std::string& where);
// `title` names the job in a print queue ("TELURA Horizon").
void printer_begin_job(const std::string& title);
bool printer_put_byte(uint8_t byte);
bool printer_ready();
bool printer_flush();
void printer_end_job();
// Where the last job's pages went, for the user to read ("queue PDF",
// "~/Documents/telura-20270101-120000.pdf", "pdf|lp"); empty when the job
// did not finish. end also writes it to the trace as "printed WHERE".
std::string printer_delivered();

// Runs the interactive command interpreter `command` in the terminal the
// program was started from (traced "shell CMD"). Returns false, with `why`
// filled, when there is no terminal to run it in.
bool run_shell(const std::string& command, std::string& why);
// The host's command interpreter: COMSPEC, else SHELL, else /bin/sh.
std::string command_interpreter();

// Whether the standard input is a terminal.
bool stdin_is_terminal();
// Reads one key from the terminal (for "Press any key" on the error output);
// returns at once when standard input is not a terminal.
void terminal_wait_key();

}  // namespace pc
