// The command shell: runs the command interpreter in the terminal the
// program was started from and returns when it ends. The command is run as
// a program path with no interpretation of its text; the window stays shown
// meanwhile.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/backend.h"
#include "platform/pc_system.h"

namespace pc {

bool run_shell(const std::string& command, std::string& why) {
#ifdef __EMSCRIPTEN__
    (void)command;
    why = "there is no command shell in a web browser";
    return false;
#endif
    if (command.empty()) {
        why = "no command interpreter is named";
        return false;
    }
    if (!stdin_is_terminal()) {
        why = "there is no terminal to run " + command + " in (TELURA was not started from one)";
        return false;
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        why = std::string("cannot start ") + command + ": " + std::strerror(errno);
        return false;
    }
    struct sigaction ignore {}, saved_int {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_int);   // Ctrl-C typed in the shell is the shell's

    pid_t pid = fork();
    if (pid == 0) {
        ::close(report[0]);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        char* argv[] = {const_cast<char*>(command.c_str()), nullptr};
        execvp(command.c_str(), argv);
        int error = errno;
        ssize_t ignored = ::write(report[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    ::close(report[1]);
    if (pid < 0) {
        why = std::string("cannot start ") + command + ": " + std::strerror(errno);
        ::close(report[0]);
        sigaction(SIGINT, &saved_int, nullptr);
        return false;
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    for (;;) {
        int status;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        backend().keep_alive(50);
    }
    sigaction(SIGINT, &saved_int, nullptr);
    if (got == static_cast<ssize_t>(sizeof error)) {
        why = "cannot run " + command + ": " + std::strerror(error);
        return false;
    }
    trace("shell " + command);
    return true;
}

}  // namespace pc
