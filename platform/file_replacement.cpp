#include "platform/file_replacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "platform/backend.h"
#include "platform/held_signal.h"
#include "platform/web_page.h"

namespace pc {

namespace {

constexpr int LOCK_POLL_MS = 5;

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The lock on a folder, held while the object lives (see FolderWaitHook).
// The wait is in real time, also in a headless run: the other save is.
class FolderLock {
public:
    FolderLock(const std::string& folder, const FolderWaitHook& waiting) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;
        const auto start = std::chrono::steady_clock::now();
        bool told = false;
        for (;;) {
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            const double waited = seconds_since(start);
            if (waited >= FOLDER_WAIT_SECONDS) break;
            if (!told && waited >= FOLDER_WAIT_TOLD_SECONDS) {
                told = true;
                if (waiting) waiting();
            }
            backend().keep_alive(LOCK_POLL_MS);
        }
        timed_out_ = true;
    }
    ~FolderLock() {
        const int error = errno;
        if (fd_ >= 0) ::close(fd_);   // closing releases the lock
        errno = error;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another save kept the folder for the whole wait.
    bool held() const { return !timed_out_; }

private:
    int fd_ = -1;
    bool timed_out_ = false;
};

// An old file that is there and is not a regular file (a folder, a FIFO, a
// device) is not replaced: false, with errno set.
bool replaceable(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    return false;
}

// A new temporary file, whatever a stopped save left under its name.
int create_temporary(const std::string& temp) {
    unlink(temp.c_str());
    return ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The new name is on the disk as well as the new contents.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

bool fail_with(int error) {
    errno = error;
    return false;
}

}  // namespace

std::string replacement_target(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        char link[4096];
        const ssize_t n = readlink(target.c_str(), link, sizeof link - 1);
        if (n <= 0) break;
        std::string next(link, static_cast<size_t>(n));
        const size_t slash = target.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        target = next;
    }
    return target;
}

std::string temporary_of(const std::string& target) { return target + ".tmp"; }

bool replace_file(const std::string& path, const std::function<bool(std::FILE*)>& write,
                  const FolderWaitHook& waiting) {
    const std::string target = replacement_target(path), temp = temporary_of(target);
    const std::string folder = folder_of(target);
    HeldSignal size_limit(SIGXFSZ);
    FolderLock lock(folder, waiting);
    if (!lock.held()) return fail_with(EWOULDBLOCK);
    if (!replaceable(target)) return false;
    const int fd = create_temporary(temp);
    if (fd < 0) return false;
    // The new file gets the old one's permissions, or the usual ones of a new file.
    struct stat old;
    if (stat(target.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        const int error = errno;
        ::close(fd);
        unlink(temp.c_str());
        return fail_with(error);
    }
    bool ok = write(file);
    int error = ok ? 0 : (errno ? errno : EIO);
    if (std::fflush(file) != 0 && ok) ok = false, error = errno;
    if (fsync(fd) != 0 && ok) ok = false, error = errno;
    if (std::fclose(file) != 0 && ok) ok = false, error = errno;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        unlink(temp.c_str());
        return fail_with(error);
    }
    sync_folder(folder);
#ifdef __EMSCRIPTEN__
    // The browser's storage keeps the file only once it is copied there.
    std::string why;
    if (!page_keep_stored(why)) {
        std::fprintf(stderr, "telura: %s: %s\n", target.c_str(), why.c_str());
        return fail_with(ENOSPC);
    }
#endif
    return true;
}

bool replace_file(const std::string& path, const void* bytes, size_t size) {
    return replace_file(path, [bytes, size](std::FILE* file) {
        return size == 0 || std::fwrite(bytes, 1, size, file) == size;
    });
}

bool can_replace_file(const std::string& path, const FolderWaitHook& waiting) {
    const std::string target = replacement_target(path), temp = temporary_of(target);
    FolderLock lock(folder_of(target), waiting);
    if (!lock.held()) return fail_with(EWOULDBLOCK);
    const int fd = create_temporary(temp);
    if (fd < 0) return false;
    ::close(fd);
    unlink(temp.c_str());
    return true;
}

}  // namespace pc
