#include "shell/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "install_paths.h"
#include "platform/regular_file.h"
#include "shell/environment.h"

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

// Whether `folder` is `tree` or lies inside it (the program, its tests and
// tools in the build tree).
bool inside(const fs::path& folder, const fs::path& tree) {
    std::error_code error;
    const fs::path top = fs::weakly_canonical(tree, error);
    if (error || folder.empty()) return false;
    for (fs::path p = fs::weakly_canonical(folder, error); !error && !p.empty(); p = p.parent_path()) {
        if (p == top) return true;
        if (p == p.parent_path()) break;
    }
    return false;
}

}  // namespace

std::vector<std::string> catalogue_folders() {
    const fs::path here = program_folder();
    if (inside(here, TELURA_BUILD_DIR)) return {as_folder(TELURA_SOURCE_DATA_DIR)};
    std::vector<std::string> folders;
    if (!here.empty()) folders.push_back(as_folder((here / TELURA_DATA_FROM_BIN).lexically_normal()));
    const std::string configured = as_folder(TELURA_INSTALL_DATA_DIR);
    if (folders.empty() || !same_folder(folders[0], configured)) folders.push_back(configured);
    return folders;
}

std::string user_setup_folder(const Environment& environment) {
    if (!environment.config_home.empty()) return as_folder(environment.config_home) + "telura/";
    std::string base = environment.home;
    if (base.empty())
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) base = user->pw_dir;
    return as_folder(base) + ".config/telura/";
}

bool holds_star_file(const std::string& folder) {
    std::FILE* file = pc::open_regular_file((folder + "starfile").c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

DataFolders choose_data_folders(const char* telura, const std::string& current,
                                const std::string& user_folder) {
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
    chosen.setup_dir = user_folder;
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

DataFolders find_data_folders(const Environment& environment) {
    std::error_code error;
    const std::string current = fs::current_path(error).string();
    const std::optional<std::string>& telura = environment.data_folder;
    return choose_data_folders(telura ? telura->c_str() : nullptr, current, user_setup_folder(environment));
}

std::string no_star_file_line(const DataFolders& folders) {
    std::string line = "telura: no star file (starfile) in ";
    for (std::size_t i = 0; i < folders.looked_in.size(); ++i)
        line += (i == 0 ? "" : i + 1 == folders.looked_in.size() ? " or " : ", ") + folders.looked_in[i];
    if (folders.source != DataSource::Variable) line += "; set TELURA to the folder of a catalogue";
    return line;
}
