#include "shell/data_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "install_paths.h"

namespace fs = std::filesystem;

namespace {

std::string as_folder(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// The folder of the running program, resolved; empty when it cannot be told.
fs::path program_folder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path();
}

bool same_folder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return !a.empty() && fs::equivalent(a, b, error) && !error;
}

}  // namespace

std::vector<std::string> catalogue_folders() {
    const fs::path here = program_folder();
    if (same_folder(here, TELURA_BUILD_DIR)) return {as_folder(TELURA_SOURCE_DATA_DIR)};
    std::vector<std::string> folders;
    if (!here.empty()) folders.push_back(as_folder((here / TELURA_DATA_FROM_BIN).lexically_normal()));
    const std::string configured = as_folder(TELURA_INSTALL_DATA_DIR);
    if (folders.empty() || !same_folder(folders[0], configured)) folders.push_back(configured);
    return folders;
}

std::string user_setup_folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return as_folder(config) + "telura/";
    const char* home = std::getenv("HOME");
    std::string base;
    if (home && home[0] == '/') {
        base = home;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        base = user->pw_dir;
    }
    return as_folder(base) + ".config/telura/";
}

bool holds_star_file(const std::string& folder) {
    struct stat st;
    return stat((folder + "starfile").c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

DataFolders choose_data_folders(const char* telura, const std::string& current) {
    DataFolders chosen;
    if (telura) {
        chosen.data_dir = as_folder(telura);
        chosen.setup_dir = chosen.data_dir;
        chosen.looked_in = {chosen.data_dir};
        chosen.star_file_found = holds_star_file(chosen.data_dir);
        return chosen;
    }
    chosen.looked_in.push_back(as_folder(current));
    if (holds_star_file(chosen.looked_in[0])) {
        chosen.source = DataSource::CurrentFolder;
        chosen.data_dir = chosen.setup_dir = chosen.looked_in[0];
        chosen.star_file_found = true;
        return chosen;
    }
    chosen.source = DataSource::Catalogue;
    chosen.setup_dir = user_setup_folder();
    const std::vector<std::string> catalogues = catalogue_folders();
    chosen.data_dir = catalogues.front();   // where it should be, when it is nowhere
    for (const std::string& folder : catalogues) {
        chosen.looked_in.push_back(folder);
        if (holds_star_file(folder)) {
            chosen.data_dir = folder;
            chosen.star_file_found = true;
            break;
        }
    }
    return chosen;
}

bool make_folders(const std::string& folder) {
    std::string path;
    for (std::size_t at = 0; at < folder.size();) {
        const std::size_t slash = folder.find('/', at + 1);
        path = folder.substr(0, slash == std::string::npos ? folder.size() : slash);
        at = slash == std::string::npos ? folder.size() : slash;
        if (path.empty() || path == "/") continue;
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
