// The fuzz input as a file the readers can open by name: a memory file,
// rewritten for every input, named through /proc/self/fd.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

class FuzzInputFile {
public:
    FuzzInputFile() : fd_(memfd_create("telura-fuzz", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
    const char* write(const uint8_t* data, size_t size) {
        if (ftruncate(fd_, 0) != 0) return nullptr;
        size_t done = 0;
        while (done < size) {
            const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0) return nullptr;
            done += static_cast<size_t>(n);
        }
        return path_.c_str();
    }

private:
    int fd_;
    std::string path_;
};
