// The first parallel port. TELURA_PRINTER names what is attached:
//   NAME.pdf, NAME.png  each page drawn as the printer would print it, one
//                       file a page: NAME.pdf, NAME-2.pdf, ..., each put in
//                       place whole (an earlier page of the name stays
//                       until the new one is complete)
//   pdf|COMMAND         each page piped as a PDF to a run of COMMAND
//   |COMMAND            the printer bytes piped to COMMAND, one run a job
//   any other path      the printer bytes appended to that file or device
// Unset, no printer answers and every byte times out.
//
// Bytes are collected and written in large blocks without blocking. A
// destination that does not take them makes the port time out, as a busy
// printer does, so the program can show its prompt and see Esc: so does a
// page file that cannot be written whole (a full disk, the file size limit,
// something of its name that is not a regular file), tried again until it
// can or the user gives up. A command that ends early only breaks its pipe:
// no SIGPIPE reaches the program, nor SIGXFSZ from a file past the size limit.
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

#include "platform/escp_interpreter.h"
#include "platform/file_replacement.h"
#include "platform/held_signal.h"
#include "platform/page_drawing.h"
#include "platform/pc_system.h"
#include "platform/platform_settings.h"

namespace pc {

namespace {

constexpr size_t BLOCK = 64 * 1024;     // bytes collected before a write
constexpr int TIMEOUT_MS = 50;          // how long the port waits for a busy destination

enum class Kind { None, RawFile, RawCommand, PdfFile, PngFile, PdfCommand };

struct Destination {
    Kind kind = Kind::None;
    std::string target;                 // path or command line
};

bool ends_with(const std::string& s, const char* tail) {
    const std::string t = tail;
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
    return true;
}

std::string attached;                        // what the port leads to (TELURA_PRINTER's forms)

Destination destination() {
    const std::string& where = attached;
    if (where.empty()) return {};
    if (where.compare(0, 4, "pdf|") == 0) return {Kind::PdfCommand, where.substr(4)};
    if (where[0] == '|') return {Kind::RawCommand, where.substr(1)};
    if (ends_with(where, ".pdf")) return {Kind::PdfFile, where};
    if (ends_with(where, ".png")) return {Kind::PngFile, where};
    return {Kind::RawFile, where};
}

double real_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool is_page_file(Kind k) { return k == Kind::PdfFile || k == Kind::PngFile; }
bool is_page(Kind k) { return is_page_file(k) || k == Kind::PdfCommand; }

// write() with SIGPIPE and SIGXFSZ held back: a closed pipe gives EPIPE, a
// file past the size limit EFBIG.
ssize_t write_quietly(int fd, const uint8_t* data, size_t n) {
    HeldSignal pipe(SIGPIPE), size_limit(SIGXFSZ);
    return ::write(fd, data, n);
}

std::vector<pid_t> commands_running;    // finished ones are collected without waiting

void collect_finished_commands() {
    for (size_t i = 0; i < commands_running.size();) {
        int status;
        pid_t r = waitpid(commands_running[i], &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
        } else {
            commands_running.erase(commands_running.begin() + static_cast<long>(i));
        }
    }
}

// Bytes on their way to a file descriptor (non-blocking).
struct Output {
    int fd = -1;
    pid_t command = -1;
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
        if (command > 0) commands_running.push_back(command);
        *this = Output();
    }
};

// Starts `command` through /bin/sh -c with a pipe to its standard input.
bool start_command(const std::string& command, Output& out) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        dup2(fds[0], STDIN_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(fds[0]);
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    out.fd = fds[1];
    out.command = pid;
    return true;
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
    bool failed = false;                        // the file or command could not be opened
    long bytes = 0;
    Output out;                                 // raw bytes, or the PDF of a page command
    // Pages drawn and not yet taken: PDFs waiting for their run of the
    // command, or the bytes of page files not yet written.
    std::deque<std::vector<uint8_t>> documents;
    std::string told;                           // the last complaint about a page file
    EscpInterpreter printer;
};

Job job;

void connect() {
    job.failed = false;
    switch (job.where.kind) {
    case Kind::None:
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
        job.failed = job.where.target.empty();
        break;
    case Kind::PdfFile:
    case Kind::PngFile:
        break;
    }
}

void open_job() {
    if (job.open) return;
    job = Job{};
    job.open = true;
    job.where = destination();
    collect_finished_commands();
    connect();
}

// The page files waiting, each written whole under the next number of its
// name; false while the first cannot be (complained of once).
bool write_page_files() {
    while (!job.documents.empty()) {
        const std::string path = numbered(job.where.target, pages_written[job.where.target] + 1);
        std::string why;
        if (!write_page_file(job.documents.front(), path, why)) {
            if (why != job.told) complain(why);
            job.told = why;
            return false;
        }
        job.told.clear();
        ++pages_written[job.where.target];
        job.documents.pop_front();
    }
    return true;
}

// Sends what is waiting: the raw bytes, the PDFs one run of the command
// each, or the page files. True when everything has been taken.
bool pump(int wait_ms) {
    if (is_page_file(job.where.kind)) return write_page_files();
    for (;;) {
        if (job.out.fd >= 0 && !job.out.drain(wait_ms)) return false;
        if (job.where.kind != Kind::PdfCommand || job.documents.empty()) return !job.out.broken;
        job.out.close();
        if (!start_command(job.where.target, job.out)) return false;
        job.out.bytes = std::move(job.documents.front());
        job.documents.pop_front();
    }
}

void finish_page() {
    const PrintedPage& page = job.printer.page();
    std::string why;
    const Paper paper = paper_named(platform_settings().paper);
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

}  // namespace

void printer_attach(const std::string& where) {
    attached = where;
    pages_written.clear();   // the pages of a new destination start again at NAME.pdf
}

void printer_begin_job() {
    if (job.open) printer_end_job();
    open_job();
}

bool printer_ready() {
    const Destination where = destination();
    switch (where.kind) {
    case Kind::None:
        return false;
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
    open_job();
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
    return pump(TIMEOUT_MS);
}

void printer_end_job() {
    if (!job.open) return;
    if (is_page(job.where.kind) && !job.failed && job.printer.page_unfinished()) finish_page();
    pump(0);            // what is still not taken is dropped
    job.out.close();
    collect_finished_commands();
    if (job.where.kind != Kind::None) trace("print " + std::to_string(job.bytes));
    job = Job{};
}

}  // namespace pc
