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

// Flushes what was written through `fd` to the disk. A browser keeps files
// in memory, where emscripten's fsync copies the whole folder to the
// browser's storage instead: that is done once, when the file is complete
// (keep_in_browser).
int flush_to_disk(int fd) {
#ifdef __EMSCRIPTEN__
    (void)fd;
    return 0;
#else
    return fsync(fd);
#endif
}

// The new name is on the disk as well as the new contents.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    flush_to_disk(fd);
    ::close(fd);
}

bool fail_with(int error) {
    errno = error;
    return false;
}

#ifdef __EMSCRIPTEN__
// The whole of the file at `path`; false when there is none to read.
bool read_whole(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// The browser's storage keeps a file only once it is copied there. When the
// browser refuses the copy, the file it keeps is put back (the old one, or
// none), so that the folder shows what a reload will find.
bool keep_in_browser(const std::string& target, bool had_old, const std::string& old) {
    int error = 0;
    std::string why;
    if (page_keep_stored(target, error, why)) return true;
    std::fprintf(stderr, "telura: %s: %s\n", target.c_str(), why.c_str());
    std::FILE* file = had_old ? std::fopen(target.c_str(), "wb") : nullptr;
    if (file) {
        std::fwrite(old.data(), 1, old.size(), file);
        std::fclose(file);
    } else {
        unlink(target.c_str());
    }
    return fail_with(error);
}
#endif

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
    if (flush_to_disk(fd) != 0 && ok) ok = false, error = errno;
    if (std::fclose(file) != 0 && ok) ok = false, error = errno;
#ifdef __EMSCRIPTEN__
    std::string old_bytes;
    const bool had_old = ok && read_whole(target, old_bytes);
#endif
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        unlink(temp.c_str());
        return fail_with(error);
    }
    sync_folder(folder);
#ifdef __EMSCRIPTEN__
    return keep_in_browser(target, had_old, old_bytes);
#else
    return true;
#endif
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
