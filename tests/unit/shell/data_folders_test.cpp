#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/data_folders.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

std::string temporary_folder() {
    std::string pattern = (fs::temp_directory_path() / "telura-folders-XXXXXX").string();
    return std::string(mkdtemp(pattern.data())) + "/";
}

const std::string SOURCE_DATA = std::string(TELURA_SOURCE_DIR) + "/data/";

TEST(DataFolders, UserSetupFolderFollowsXdgThenHome) {
    ScopedVariable home("HOME", "/home/sky");
    {
        ScopedVariable config("XDG_CONFIG_HOME", "/tmp/conf");
        EXPECT_EQ(user_setup_folder(), "/tmp/conf/telura/");
    }
    {
        // A relative XDG_CONFIG_HOME is not to be used.
        ScopedVariable config("XDG_CONFIG_HOME", "conf");
        EXPECT_EQ(user_setup_folder(), "/home/sky/.config/telura/");
    }
    ScopedVariable config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(user_setup_folder(), "/home/sky/.config/telura/");
    ScopedVariable no_home("HOME", nullptr);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user_setup_folder(), std::string(user->pw_dir) + (std::string(user->pw_dir) == "/" ? "" : "/") +
                                       ".config/telura/");
}

TEST(DataFolders, TeluraThenCurrentFolderThenOwnCatalogue) {
    ScopedVariable config("XDG_CONFIG_HOME", "/tmp/conf");
    const std::string empty = temporary_folder();
    const std::string catalogue = temporary_folder();
    std::ofstream(catalogue + "starfile") << "x";

    // TELURA names the folder of everything, found or not.
    DataFolders chosen = choose_data_folders(empty.c_str(), catalogue);
    EXPECT_EQ(chosen.source, DataSource::Variable);
    EXPECT_EQ(chosen.data_dir, empty);
    EXPECT_EQ(chosen.setup_dir, empty);
    EXPECT_FALSE(chosen.star_file_found);
    EXPECT_EQ(chosen.looked_in, std::vector<std::string>{empty});
    EXPECT_EQ(no_star_file_line(chosen), "telura: no star file (starfile) in " + empty);
    // Without a closing slash, and empty (the root, as the PC took "\").
    EXPECT_EQ(choose_data_folders(catalogue.substr(0, catalogue.size() - 1).c_str(), empty).data_dir,
              catalogue);
    EXPECT_EQ(choose_data_folders("", empty).data_dir, "/");

    // The current folder with a star file keeps the setup files too.
    chosen = choose_data_folders(nullptr, catalogue.substr(0, catalogue.size() - 1));
    EXPECT_EQ(chosen.source, DataSource::CurrentFolder);
    EXPECT_EQ(chosen.data_dir, catalogue);
    EXPECT_EQ(chosen.setup_dir, catalogue);
    EXPECT_TRUE(chosen.star_file_found);

    // Elsewhere: the checkout's catalogue (this test runs in the build tree)
    // and the user's configuration folder.
    chosen = choose_data_folders(nullptr, empty);
    EXPECT_EQ(chosen.source, DataSource::Catalogue);
    EXPECT_EQ(chosen.data_dir, SOURCE_DATA);
    EXPECT_EQ(chosen.setup_dir, "/tmp/conf/telura/");
    EXPECT_TRUE(chosen.star_file_found);
    EXPECT_EQ(chosen.looked_in, (std::vector<std::string>{empty, SOURCE_DATA}));

    // A folder named starfile is no star file.
    fs::remove(catalogue + "starfile");
    fs::create_directory(catalogue + "starfile");
    EXPECT_FALSE(holds_star_file(catalogue));
    fs::remove_all(empty);
    fs::remove_all(catalogue);
}

TEST(DataFolders, NoStarFileLineNamesEveryFolder) {
    DataFolders folders;
    folders.source = DataSource::Catalogue;
    folders.looked_in = {"/here/", "/usr/share/telura/", "/usr/local/share/telura/"};
    EXPECT_EQ(no_star_file_line(folders),
              "telura: no star file (starfile) in /here/, /usr/share/telura/ or "
              "/usr/local/share/telura/; set TELURA to the folder of a catalogue");
}

}  // namespace
