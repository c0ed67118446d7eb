// The first parallel port. TELURA_PRINTER names where the bytes go: a file
// or device (each job appended) or "|command", a command line of the user's
// own that receives each job on its standard input. Unset, no printer
// answers and every byte times out.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/pc_system.h"

namespace pc {

namespace {

struct Job {
    bool open = false;
    int fd = -1;
    pid_t child = -1;
    bool failed = false;
    long bytes = 0;
};

Job job;

std::string setting() {
    const char* v = std::getenv("TELURA_PRINTER");
    return v ? v : "";
}

bool write_all(int fd, const uint8_t* data, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Starts `command` through /bin/sh -c with a pipe to its standard input.
bool start_command(const std::string& command) {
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
    job.fd = fds[1];
    job.child = pid;
    return true;
}

void open_job() {
    if (job.open) return;
    job = Job{};
    job.open = true;
    std::string where = setting();
    if (where.empty()) {
        job.failed = true;
    } else if (where[0] == '|') {
        job.failed = !start_command(where.substr(1));
    } else {
        job.fd = ::open(where.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        job.failed = job.fd < 0;
    }
}

}  // namespace

void printer_begin_job() {
    if (job.open) printer_end_job();
    open_job();
}

bool printer_ready() {
    std::string where = setting();
    if (where.empty()) return false;
    if (where[0] == '|') return where.size() > 1;
    if (job.open) return !job.failed;
    if (::access(where.c_str(), W_OK) == 0) return true;
    if (errno != ENOENT) return false;
    size_t slash = where.rfind('/');          // a new file: its folder must be writable
    std::string folder = slash == std::string::npos ? "." : where.substr(0, slash + 1);
    return ::access(folder.c_str(), W_OK) == 0;
}

bool printer_put_byte(uint8_t byte) {
    open_job();
    if (job.failed) return false;
    if (!write_all(job.fd, &byte, 1)) {
        job.failed = true;
        return false;
    }
    ++job.bytes;
    return true;
}

void printer_end_job() {
    if (!job.open) return;
    bool configured = !setting().empty();
    if (job.fd >= 0) ::close(job.fd);
    if (job.child > 0) {
        int status;
        while (waitpid(job.child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (configured) trace("print " + std::to_string(job.bytes));
    job = Job{};
}

}  // namespace pc
