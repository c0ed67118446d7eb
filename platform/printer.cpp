// The first parallel port. TELURA_PRINTER names what is attached:
//   NAME.pdf, NAME.png  each page drawn as the printer would print it, one
//                       file a page: NAME.pdf, NAME-2.pdf, ..., each put in
//                       place whole (an earlier page of the name stays
//                       until the new one is complete)
//   pdf|COMMAND         each page piped as a PDF to a run of COMMAND
//   |COMMAND            the printer bytes piped to COMMAND, one run a job
//   any other path      the printer bytes appended to that file or device
//   none                no printer answers and every byte times out
// Unset: the desktop's own printer, looked up at each print: the
// default queue of the print system (CUPS), given each page as a PDF through
// `lp` with the job's title; without one, a PDF file a page in the user's
// documents folder, telura-YYYYMMDD-HHMMSS.pdf. A queue that refuses the job
// is a printer that does not answer. What commands print on their standard
// output goes to the trace ("printer LINE"), never to the program's own.
//
// Bytes are collected and written in large blocks without blocking. A
// destination that does not take them makes the port time out, as a busy
// printer does, so the program can show its prompt and see Esc: so does a
// page file that cannot be written whole (a full disk, the file size limit,
// something of its name that is not a regular file), tried again until it
// can or the user gives up. A command that ends early only breaks its pipe:
// no SIGPIPE reaches the program, nor SIGXFSZ from a file past the size limit.
//
// In the browser there are no queues, commands or devices: a page goes to
// the browser as a download (the documents folder's name, or NAME.pdf and
// NAME.png), and a command or device is told on the console and never
// answers.
#ifndef __EMSCRIPTEN__
#include <cups/cups.h>
#endif

#include <cctype>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/clocks.h"
#include "platform/escp_interpreter.h"
#include "platform/file_replacement.h"
#include "platform/held_signal.h"
#include "platform/page_drawing.h"
#include "platform/pc_system.h"
#include "platform/platform_settings.h"
#include "platform/screenshot.h"
#include "platform/user_folders.h"
#include "platform/web_page.h"

namespace pc {

namespace {

constexpr size_t BLOCK = 64 * 1024;     // bytes collected before a write
constexpr int TIMEOUT_MS = 50;          // how long the port waits for a busy destination
constexpr int QUEUE_ANSWER_MS = 5000;   // how long the print system may take to accept a page

// Desktop is the unset variable before a job looks it up; it becomes Queue
// (a print queue's name) or Documents (a folder) for the job.
enum class Kind { None, Desktop, Queue, Documents, RawFile, RawCommand, PdfFile, PngFile, PdfCommand };

struct Destination {
    Kind kind = Kind::None;
    std::string target;                 // path, command line, queue or folder
};

bool ends_with(const std::string& s, const char* tail) {
    const std::string t = tail;
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
    return true;
}

std::string attached;                        // what the port leads to (TELURA_PRINTER's forms)

Destination attached_destination() {
    const std::string& where = attached;
    if (where.empty()) return {Kind::Desktop, ""};
    if (where == "none") return {};
    if (where.compare(0, 4, "pdf|") == 0) return {Kind::PdfCommand, where.substr(4)};
    if (where[0] == '|') return {Kind::RawCommand, where.substr(1)};
    if (ends_with(where, ".pdf")) return {Kind::PdfFile, where};
    if (ends_with(where, ".png")) return {Kind::PngFile, where};
    return {Kind::RawFile, where};
}

#ifdef __EMSCRIPTEN__
void complain(const std::string& why);

// A page download, or no printer.
Destination destination() {
    const Destination where = attached_destination();
    if (where.kind != Kind::RawCommand && where.kind != Kind::PdfCommand && where.kind != Kind::RawFile)
        return where;
    static std::string told;
    if (told != attached)
        complain("TELURA_PRINTER=" + attached + ": a web browser runs no printer commands and opens no "
                 "devices; its pages are downloads (TELURA_PRINTER unset, NAME.pdf or NAME.png)");
    told = attached;
    return {};
}
#else
Destination destination() { return attached_destination(); }
#endif

double real_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool is_page_file(Kind k) { return k == Kind::PdfFile || k == Kind::PngFile || k == Kind::Documents; }
bool is_page(Kind k) { return is_page_file(k) || k == Kind::PdfCommand || k == Kind::Queue; }

// The print system's default queue ("" when there is none), and whether it
// takes jobs now.
std::string default_queue(bool& accepting) {
    accepting = false;
#ifdef __EMSCRIPTEN__
    return "";
#else
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return "";
    std::string name = dest->name ? dest->name : "";
    const char* taking = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    accepting = !taking || std::string(taking) != "false";
    cupsFreeDests(1, dest);
    return name;
#endif
}

bool is_folder(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The documents folder (`xdg-user-dir DOCUMENTS`), else the home folder,
// else the current one; ends in '/'.
std::string documents_folder() {
    std::string folder = xdg_user_dir("DOCUMENTS");
    if (!is_folder(folder)) folder = platform_settings().home.empty() ? "." : platform_settings().home;
    if (folder.back() != '/') folder += '/';
    return folder;
}

// The desktop's printer for a job: its default queue, else the documents
// folder. `ready` tells whether it takes a job now.
Destination desktop_printer(bool& ready) {
    bool accepting;
    const std::string queue = default_queue(accepting);
    if (!queue.empty()) {
        ready = accepting;
        return {Kind::Queue, queue};
    }
    const std::string folder = documents_folder();
    ready = ::access(folder.c_str(), W_OK) == 0;
    return {Kind::Documents, folder};
}

// write() with SIGPIPE and SIGXFSZ held back: a closed pipe gives EPIPE, a
// file past the size limit EFBIG.
ssize_t write_quietly(int fd, const uint8_t* data, size_t n) {
    HeldSignal pipe(SIGPIPE), size_limit(SIGXFSZ);
    return ::write(fd, data, n);
}

// What a command prints, line by line into the trace.
struct CommandOutput {
    int fd = -1;                        // non-blocking read end; -1 once it ended
    std::string line;

    // Takes what is there; true once the command closed its end.
    bool read_some() {
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                for (ssize_t i = 0; i < n; ++i) {
                    if (buffer[i] != '\n') {
                        line += buffer[i];
                        continue;
                    }
                    trace("printer " + line);
                    line.clear();
                }
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
            if (!line.empty()) trace("printer " + line);
            line.clear();
            ::close(fd);
            fd = -1;
            return true;
        }
    }
};

struct RunningCommand {
    pid_t pid;
    CommandOutput output;
};

std::vector<RunningCommand> commands_running;   // finished ones are collected without waiting

void collect_finished_commands() {
    for (size_t i = 0; i < commands_running.size();) {
        RunningCommand& c = commands_running[i];
        if (c.output.fd >= 0) c.output.read_some();
        int status;
        pid_t r = waitpid(c.pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
        } else {
            if (c.output.fd >= 0) {
                c.output.read_some();
                if (c.output.fd >= 0) ::close(c.output.fd);
            }
            commands_running.erase(commands_running.begin() + static_cast<long>(i));
        }
    }
}

// Bytes on their way to a file descriptor (non-blocking).
struct Output {
    int fd = -1;
    pid_t command = -1;
    CommandOutput printed;              // the command's standard output
    std::vector<uint8_t> bytes;
    size_t sent = 0;
    bool broken = false;

    size_t waiting() const { return bytes.size() - sent; }

    // Writes what the destination takes, waiting for it at most `wait_ms`;
    // true when nothing is left.
    bool drain(int wait_ms) {
        const double deadline = real_seconds() + wait_ms / 1000.0;
        while (waiting() > 0 && !broken) {
            ssize_t w = write_quietly(fd, bytes.data() + sent, waiting());
            if (w > 0) {
                sent += static_cast<size_t>(w);
                continue;
            }
            if (w < 0 && errno == EINTR) continue;
            if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                broken = true;
                break;
            }
            const int left = static_cast<int>((deadline - real_seconds()) * 1000);
            if (left <= 0) break;
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, left);
        }
        if (sent == bytes.size()) {
            bytes.clear();
            sent = 0;
        } else if (sent >= BLOCK) {
            bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(sent));
            sent = 0;
        }
        return waiting() == 0;
    }

    void close() {
        if (fd >= 0) ::close(fd);
        if (command > 0) commands_running.push_back({command, printed});
        else if (printed.fd >= 0) ::close(printed.fd);
        *this = Output();
    }

    // Closes the input and waits up to `wait_ms` for the command to end:
    // true when it ended with status 0. Its output goes to the trace.
    bool finish(int wait_ms) {
        if (fd >= 0) ::close(fd);
        fd = -1;
        const double deadline = real_seconds() + wait_ms / 1000.0;
        bool ok = false, ended = false;
        while (command > 0) {
            if (printed.fd >= 0) printed.read_some();
            int status;
            pid_t r = waitpid(command, &status, WNOHANG);
            if (r < 0 && errno == EINTR) continue;
            if (r != 0) {
                ended = true;
                ok = r == command && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                command = -1;
                break;
            }
            const int left = static_cast<int>((deadline - real_seconds()) * 1000);
            if (left <= 0) break;
            if (printed.fd >= 0) {
                pollfd p{printed.fd, POLLIN, 0};
                poll(&p, 1, std::min(left, 20));
            } else {
                ::usleep(10000);
            }
        }
        if (ended && printed.fd >= 0) printed.read_some();
        close();        // one still running is collected later
        return ok;
    }
};

// Starts `argv` (argv[0] found on PATH) with a pipe to its standard input;
// its standard output (and with `errors_too` its error output) goes to the
// trace.
bool start_program(const std::vector<std::string>& argv, bool errors_too, Output& out) {
    int in[2], printed[2];
    if (pipe2(in, O_CLOEXEC) != 0) return false;
    if (pipe2(printed, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        for (int fd : {in[0], in[1], printed[0], printed[1]}) ::close(fd);
        return false;
    }
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(printed[1], STDOUT_FILENO);
        if (errors_too) dup2(printed[1], STDERR_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        execvp(args[0], args.data());
        _exit(127);
    }
    ::close(in[0]);
    ::close(printed[1]);
    fcntl(in[1], F_SETFL, fcntl(in[1], F_GETFL) | O_NONBLOCK);
    fcntl(printed[0], F_SETFL, fcntl(printed[0], F_GETFL) | O_NONBLOCK);
    out.fd = in[1];
    out.command = pid;
    out.printed.fd = printed[0];
    return true;
}

// Starts `command` through /bin/sh -c with a pipe to its standard input.
bool start_command(const std::string& command, Output& out) {
    return start_program({"/bin/sh", "-c", command}, false, out);
}

void complain(const std::string& why) {
    std::fprintf(stderr, "telura: %s\n", why.c_str());
    std::fflush(stderr);
}

std::map<std::string, int> pages_written;   // by target, for this run

// NAME.pdf, NAME-2.pdf, NAME-3.pdf, ...
std::string numbered(const std::string& path, int n) {
    if (n <= 1) return path;
    const size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
}

struct Job {
    bool open = false;
    Destination where;
    std::string title;                          // the job's name in a print queue
    bool failed = false;                        // the file or command could not be opened
    long bytes = 0;
    Output out;                                 // raw bytes, or the PDF of a page command
    // Pages drawn and not yet taken: PDFs waiting for their run of the
    // command, or the bytes of page files not yet written.
    std::deque<std::vector<uint8_t>> documents;
    std::string told;                           // the last complaint about a page file
    std::vector<uint8_t> sending;               // the PDF the queue has not yet accepted
    std::string next_page;                      // the documents folder's name claimed for the next page
    std::string last_page;                      // the file the last page went to
    bool flushed = false;                       // everything was taken at the last flush
    EscpInterpreter printer;
};

Job job;
std::string delivered;                          // where the last job went

void connect() {
    job.failed = false;
    switch (job.where.kind) {
    case Kind::None:
    case Kind::Desktop:
        job.failed = true;
        break;
    case Kind::RawCommand:
        job.failed = job.where.target.empty() || !start_command(job.where.target, job.out);
        break;
    case Kind::RawFile:
        job.out.fd = ::open(job.where.target.c_str(),
                            O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        job.failed = job.out.fd < 0;
        break;
    case Kind::PdfCommand:
    case Kind::Queue:
        job.failed = job.where.target.empty();
        break;
    case Kind::PdfFile:
    case Kind::PngFile:
    case Kind::Documents:
        break;
    }
}

// The job's destination as TELURA_PRINTER names it now; the desktop's printer
// looked up. `ready`: whether it takes a job now.
Destination job_destination(bool& ready) {
    Destination where = destination();
    ready = where.kind != Kind::None;
    if (where.kind == Kind::Desktop) where = desktop_printer(ready);
    return where;
}

void open_job(const std::string& title) {
    if (job.open) return;
    job = Job{};
    job.open = true;
    job.title = title;
    bool ready;
    job.where = job_destination(ready);
    collect_finished_commands();
    connect();
}

// The queue's answer to the page it was given: false when it refused it (the
// page is offered again at the next attempt) or has not answered in time.
bool queue_accepts() {
    const bool ok = job.out.finish(QUEUE_ANSWER_MS);
    if (!ok) {
        job.documents.push_front(std::move(job.sending));
        job.out.broken = false;
    }
    job.sending.clear();
    return ok;
}

// The name of the next page file: the next number of its name, or in the
// documents folder a new telura-YYYYMMDD-HHMMSS.pdf (claimed once a page).
std::string next_page_path(std::string& why) {
    if (job.where.kind != Kind::Documents) return numbered(job.where.target, pages_written[job.where.target] + 1);
    if (job.next_page.empty()) job.next_page = claim_screenshot_path(job.where.target, host_local_time(), why, ".pdf");
    return job.next_page;
}

// The page files waiting, each written whole; false while the first cannot
// be (complained of once).
bool write_page_files() {
    while (!job.documents.empty()) {
        std::string why;
        const std::string path = next_page_path(why);
        if (path.empty() || !write_page_file(job.documents.front(), path, why)) {
            if (why != job.told) complain(why);
            job.told = why;
            return false;
        }
        job.told.clear();
#ifdef __EMSCRIPTEN__
        page_download(path);
#endif
        job.last_page = path;
        job.next_page.clear();
        ++pages_written[job.where.target];
        job.documents.pop_front();
    }
    return true;
}

// Sends what is waiting: the raw bytes, the PDFs one run of the command
// each, or the page files. True when everything has been taken. `wait_ms` 0
// never waits for a queue's answer.
bool pump(int wait_ms) {
    if (is_page_file(job.where.kind)) return write_page_files();
    const bool queue = job.where.kind == Kind::Queue;
    for (;;) {
        if (job.out.fd >= 0 && !job.out.drain(wait_ms) && !(queue && job.out.broken)) return false;
        if (queue && job.out.command > 0) {
            if (wait_ms == 0 || !queue_accepts()) return false;
        }
        if ((job.where.kind != Kind::PdfCommand && !queue) || job.documents.empty()) return !job.out.broken;
        job.out.close();
        const bool started = queue ? start_program({"lp", "-d", job.where.target, "-t", job.title}, true, job.out)
                                   : start_command(job.where.target, job.out);
        if (!started) return false;
        job.out.bytes = std::move(job.documents.front());
        job.documents.pop_front();
        if (queue) job.sending = job.out.bytes;
    }
}

// The paper of the pages: TELURA_PAPER, else the system's.
Paper page_paper() {
    const std::string& named = platform_settings().paper;
    return named.empty() ? system_paper() : paper_named(named);
}

void finish_page() {
    const PrintedPage& page = job.printer.page();
    std::string why;
    const Paper paper = page_paper();
    std::vector<uint8_t> document;
    const bool ok = job.where.kind == Kind::PngFile ? page_png_bytes(page, paper, document, why)
                                                    : page_pdf_bytes(page, paper, document, why);
    if (!ok) {
        complain(why);
        return;
    }
    job.documents.push_back(std::move(document));
    pump(0);
}

// A file that can be written, or a new one in a folder that can be.
bool can_write(const std::string& path) {
    if (::access(path.c_str(), W_OK) == 0) return true;
    if (errno != ENOENT) return false;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return ::access(folder.c_str(), W_OK) == 0;
}

// A page file is written beside its name and renamed over it: its folder
// must take a new file, and what has the name (a link followed) must be a
// regular file or nothing.
bool page_file_writable(const std::string& path) {
    const std::string target = replacement_target(path);
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    return ::access(folder.c_str(), W_OK) == 0;
}

// Where the job's pages went, for the user to read.
std::string where_it_went() {
    switch (job.where.kind) {
    case Kind::Queue: return "queue " + job.where.target;
    case Kind::PdfCommand: return "pdf|" + job.where.target;
    case Kind::RawCommand: return "|" + job.where.target;
    case Kind::RawFile: return home_shortened(job.where.target);
    case Kind::Documents:
    case Kind::PdfFile:
    case Kind::PngFile: return job.last_page.empty() ? "" : home_shortened(job.last_page);
    case Kind::None:
    case Kind::Desktop: break;
    }
    return "";
}

}  // namespace

void printer_attach(const std::string& where) {
    attached = where;
    pages_written.clear();   // the pages of a new destination start again at NAME.pdf
}

void printer_begin_job(const std::string& title) {
    if (job.open) printer_end_job();
    open_job(title);
}

bool printer_ready() {
    bool ready;
    const Destination where = job_destination(ready);
    if (job.open && job.bytes == 0 && destination().kind == Kind::Desktop &&
        (where.kind != job.where.kind || where.target != job.where.target)) {
        job.where = where;             // the desktop's printer changed before the job began
        connect();
    }
    switch (where.kind) {
    case Kind::None:
    case Kind::Desktop:
        return false;
    case Kind::Queue:
    case Kind::Documents:
        return ready;
    case Kind::RawCommand:
    case Kind::PdfCommand:
        return !where.target.empty();
    case Kind::PdfFile:
    case Kind::PngFile:
        // A page that could not be written would be lost after a print
        // that looked finished: such a printer does not answer.
        return page_file_writable(numbered(where.target, pages_written[where.target] + 1));
    case Kind::RawFile:
        break;
    }
    if (job.open) {
        if (job.failed && job.bytes == 0) connect();    // the file may be there now
        return !job.failed;
    }
    return can_write(where.target);
}

bool printer_put_byte(uint8_t byte) {
    open_job("TELURA");
    if (job.failed) return false;
    if (is_page(job.where.kind)) {
        if (is_page_file(job.where.kind) && !write_page_files()) return false;   // the last page not yet taken
        ++job.bytes;
        if (job.printer.feed(byte)) finish_page();
        return true;
    }
    if (job.out.waiting() >= BLOCK && !job.out.drain(0) && job.out.waiting() >= BLOCK)
        job.out.drain(TIMEOUT_MS);
    if (job.out.broken || job.out.waiting() >= BLOCK) return false;
    job.out.bytes.push_back(byte);
    ++job.bytes;
    return true;
}

bool printer_flush() {
    if (!job.open) return true;
    if (job.failed) return false;
    job.flushed = pump(TIMEOUT_MS);
    return job.flushed;
}

void printer_end_job() {
    if (!job.open) return;
    if (is_page(job.where.kind) && !job.failed && job.printer.page_unfinished()) finish_page();
    pump(0);            // what is still not taken is dropped
    job.out.close();
    collect_finished_commands();
    if (!job.next_page.empty()) std::remove(job.next_page.c_str());    // claimed, never written
    if (job.where.kind != Kind::None) trace("print " + std::to_string(job.bytes));
    delivered = job.flushed && !job.failed && job.bytes > 0 ? where_it_went() : "";
    if (!delivered.empty()) trace("printed " + delivered);
    job = Job{};
}

std::string printer_delivered() { return delivered; }

}  // namespace pc
