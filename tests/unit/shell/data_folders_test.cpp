#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/data_folders.h"
#include "shell/environment.h"

namespace {

namespace fs = std::filesystem;

std::string temporary_folder() {
    std::string pattern = (fs::temp_directory_path() / "telura-folders-XXXXXX").string();
    return std::string(mkdtemp(pattern.data())) + "/";
}

const std::string SOURCE_DATA = std::string(TELURA_SOURCE_DIR) + "/data/";

TEST(DataFolders, UserSetupFolderFollowsXdgThenHome) {
    Environment environment;
    environment.home = "/home/sky";
    environment.config_home = "/tmp/conf";
    EXPECT_EQ(user_setup_folder(environment), "/tmp/conf/telura/");
    environment.config_home.clear();
    EXPECT_EQ(user_setup_folder(environment), "/home/sky/.config/telura/");
    environment.home.clear();
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user_setup_folder(environment), std::string(user->pw_dir) +
                                                  (std::string(user->pw_dir) == "/" ? "" : "/") +
                                                  ".config/telura/");
}

TEST(DataFolders, TeluraThenCurrentFolderThenOwnCatalogue) {
    const std::string conf = "/tmp/conf/telura/";
    const std::string empty = temporary_folder();
    const std::string catalogue = temporary_folder();
    std::ofstream(catalogue + "starfile") << "x";

    // TELURA names the folder of everything, found or not.
    DataFolders chosen = choose_data_folders(empty.c_str(), catalogue, conf);
    EXPECT_EQ(chosen.source, DataSource::Variable);
    EXPECT_EQ(chosen.data_dir, empty);
    EXPECT_EQ(chosen.setup_dir, empty);
    EXPECT_FALSE(chosen.star_file_found);
    EXPECT_EQ(chosen.looked_in, std::vector<std::string>{empty});
    EXPECT_EQ(no_star_file_line(chosen), "telura: no star file (starfile) in " + empty);
    // Without a closing slash, and empty (the root, as the PC took "\").
    EXPECT_EQ(choose_data_folders(catalogue.substr(0, catalogue.size() - 1).c_str(), empty, conf).data_dir,
              catalogue);
    EXPECT_EQ(choose_data_folders("", empty, conf).data_dir, "/");

    // The current folder with a star file keeps the setup files too.
    chosen = choose_data_folders(nullptr, catalogue.substr(0, catalogue.size() - 1), conf);
    EXPECT_EQ(chosen.source, DataSource::CurrentFolder);
    EXPECT_EQ(chosen.data_dir, catalogue);
    EXPECT_EQ(chosen.setup_dir, catalogue);
    EXPECT_TRUE(chosen.star_file_found);

    // Elsewhere: the checkout's catalogue (this test runs in the build tree)
    // and the user's configuration folder.
    chosen = choose_data_folders(nullptr, empty, conf);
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
