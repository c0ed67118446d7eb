// A new folder of its own for a test's files, under $TMPDIR (/tmp when unset).
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

// The folders a test program made, removed with all they hold when it ends
// (by the process that made them: a death test's child leaves them alone),
// unless TELURA_KEEP_RUNS is set.
class ScratchFolders {
public:
    static ScratchFolders& of_this_program() {
        static ScratchFolders folders;
        return folders;
    }
    void add(const std::string& path) { paths_.push_back(path); }
    // Now, for a process that ends without its destructors (std::_Exit).
    void remove() {
        if (getpid() != maker_ || std::getenv("TELURA_KEEP_RUNS")) return;
        for (const std::string& path : paths_) {
            std::error_code ignored;
            std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
            std::filesystem::remove_all(path, ignored);
        }
        paths_.clear();
    }
    ~ScratchFolders() { remove(); }

private:
    ScratchFolders() : maker_(getpid()) {}
    pid_t maker_;
    std::vector<std::string> paths_;
};

// `name` starts the folder's name; the test program ends when none can be made.
inline std::string make_scratch_dir(const std::string& name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-XXXXXX";
    if (!mkdtemp(&pattern[0])) {
        std::perror("mkdtemp");
        std::abort();
    }
    ScratchFolders::of_this_program().add(pattern);
    return pattern;
}

// The whole content of a file, byte for byte ("" when it cannot be read).
inline std::string file_contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
