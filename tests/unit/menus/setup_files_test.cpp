#include "menus/setup_files.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SetupFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = make_scratch_dir("telura-setup");
    }
    void TearDown() override { (void)!std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string read_all(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    void write_all(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> folder() {
        std::vector<std::string> names;
        FILE* p = popen(("ls -A '" + dir + "'").c_str(), "r");
        char line[256];
        while (p && fgets(line, sizeof line, p)) names.push_back(std::string(line, strcspn(line, "\n")));
        if (p) pclose(p);
        return names;
    }
    int load(const std::string& path, MenuSetup& s, char* comment, size_t size) {
        FILE* f = std::fopen(path.c_str(), "r");
        EXPECT_NE(f, nullptr);
        if (!f) return -1;
        const int n = read_setup_lines(f, s, comment, size);
        std::fclose(f);
        return n;
    }

    std::string dir;
};

MenuSetup sample() {
    MenuSetup s;
    s.menu_background = 3;
    s.longitude = -122.5;
    s.latitude = 37.75;
    s.time_zone = 8;
    s.horizon_azimuth = 225.0;
    s.zenith_angle = 30.5;
    s.trails_on = 1;
    s.stars_on = 0;
    s.comets_on = 0;
    s.enlarged_stars = 1;
    s.magnitude_cutoff[0] = -1.0;
    s.magnitude_cutoff[1] = 2.25;
    s.magnitude_cutoff[2] = 5.5;
    for (int i = 0; i < 11; ++i) s.body_on[i] = i % 2;
    s.map_ra_hours = 12;
    s.map_ra_minutes = 34;
    s.map_dec_degrees = 56;
    s.map_dec_minutes = 7;
    s.map_width_hours = 2;
    s.map_width_minutes = 45;
    return s;
}

// The first 32 lines as every earlier build writes and reads them.
const std::string EARLIER_LINES =
    "Bay area, winter\r\n3\r\n-122.500\r\n37.750\r\n8\r\n225.000\r\n30.500\r\n1\r\n0\r\n0\r\n1\r\n"
    "-1.000\r\n2.250\r\n5.500\r\n"
    "0\r\n0\r\n"                                   // Sun, Moon
    "1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n"  // Mercury .. Pluto
    "12\r\n34\r\n56\r\n7\r\n2\r\n45\r\n"
    "-1\r\n";                                     // the centre is south of the equator

TEST_F(SetupFileTest, RoundTripWritesThe31LinesInOrderThenTheSignRuleAndZone) {
    const std::string path = dir + "/sky.mnu";
    MenuSetup s = sample();
    s.map_dec_sign = '-';
    s.dst_rule = DST_AUSTRALIAN;
    std::snprintf(s.zone_name, sizeof s.zone_name, "Australia/Adelaide");
    ASSERT_EQ(write_setup_file(path, s, "Bay area, winter"), 0);
    // An earlier build reads the same 32 lines it wrote itself and never
    // looks further.
    EXPECT_EQ(read_all(path), EARLIER_LINES + "2\r\nAustralia/Adelaide\r\n");

    MenuSetup r;
    r.map_dec_sign = '+';
    r.update_rate = 7;
    char comment[80];
    ASSERT_EQ(load(path, r, comment, sizeof comment), SETUP_LAST_LINE);
    EXPECT_EQ(r.dst_rule, DST_AUSTRALIAN);
    EXPECT_STREQ(r.zone_name, "Australia/Adelaide");
    EXPECT_STREQ(comment, "Bay area, winter");
    EXPECT_EQ(r.menu_background, 3);
    EXPECT_DOUBLE_EQ(r.longitude, -122.5);
    EXPECT_DOUBLE_EQ(r.latitude, 37.75);
    EXPECT_EQ(r.time_zone, 8);
    EXPECT_DOUBLE_EQ(r.horizon_azimuth, 225.0);
    EXPECT_DOUBLE_EQ(r.zenith_angle, 30.5);
    EXPECT_EQ(r.trails_on, 1);
    EXPECT_EQ(r.stars_on, 0);
    EXPECT_EQ(r.comets_on, 0);
    EXPECT_EQ(r.enlarged_stars, 1);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(r.magnitude_cutoff[i], s.magnitude_cutoff[i]);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(r.body_on[i], s.body_on[i]) << i;
    EXPECT_EQ(r.map_ra_hours, 12);
    EXPECT_EQ(r.map_ra_minutes, 34);
    EXPECT_EQ(r.map_dec_degrees, 56);
    EXPECT_EQ(r.map_dec_minutes, 7);
    EXPECT_EQ(r.map_width_hours, 2);
    EXPECT_EQ(r.map_width_minutes, 45);
    EXPECT_EQ(r.map_dec_sign, '-');
    // Fields outside the file stay as they were.
    EXPECT_EQ(r.update_rate, 7);
}

TEST_F(SetupFileTest, EarlierFilesMeanTheUsRuleAndTheWholeHourZone) {
    // Files of 31 and 32 lines read as they always did, whatever rule and
    // zone the settings had; an unknown rule is the U.S. one.
    const struct { std::string text; DstRule rule; const char* zone; } cases[] = {
        {EARLIER_LINES, DST_US, ""},
        {EARLIER_LINES.substr(0, EARLIER_LINES.size() - 4), DST_US, ""},
        {EARLIER_LINES + "1\r\n", DST_EUROPEAN, ""},
        {EARLIER_LINES + "3\r\n\r\n", DST_DISABLED, ""},
        {EARLIER_LINES + "7\r\nAsia/Kolkata\r\n", DST_US, "Asia/Kolkata"},
    };
    for (const auto& c : cases) {
        write_all(dir + "/old.mnu", c.text);
        MenuSetup r;
        r.dst_rule = DST_AUSTRALIAN;
        std::snprintf(r.zone_name, sizeof r.zone_name, "Europe/Berlin");
        char comment[80];
        load(dir + "/old.mnu", r, comment, sizeof comment);
        EXPECT_STREQ(comment, "Bay area, winter");
        EXPECT_EQ(r.time_zone, 8);
        EXPECT_EQ(r.map_width_minutes, 45);
        EXPECT_EQ(r.dst_rule, c.rule) << c.text.size();
        EXPECT_STREQ(r.zone_name, c.zone);
    }
}

TEST_F(SetupFileTest, TheSignComesFromA32ndLineOrStays) {
    struct Case {
        const char* after_line_31;   // nullptr: a file of 31 lines
        char before, after;
    };
    const Case cases[] = {
        {nullptr, '+', '+'}, {nullptr, '-', '-'},   // 31 lines: the current sign stays
        {"-1", '+', '-'},    {"1", '-', '+'},
        {"0", '-', '-'},     {"south", '+', '+'},  // no sign at all
        {"-1\n1", '+', '-'},                        // the 33rd is the rule, not a sign
    };
    for (const Case& c : cases) {
        std::string text = "sign\n";
        for (int line = 2; line <= 31; ++line) text += "1\n";
        if (c.after_line_31) text += std::string(c.after_line_31) + "\n";
        write_all(dir + "/sign.mnu", text);
        MenuSetup r;
        r.map_dec_sign = c.before;
        char comment[80];
        load(dir + "/sign.mnu", r, comment, sizeof comment);
        EXPECT_EQ(r.map_dec_sign, c.after) << (c.after_line_31 ? c.after_line_31 : "31 lines");
    }
}

TEST_F(SetupFileTest, ShortFileStoresWhatItHas) {
    const std::string path = dir + "/short.mnu";
    std::string text = "old\n5\n";
    for (int line = 3; line <= 30; ++line) text += "9\n";
    write_all(path, text);
    MenuSetup r;
    char comment[80];
    EXPECT_EQ(load(path, r, comment, sizeof comment), 30);
    EXPECT_EQ(r.menu_background, 5);
    EXPECT_EQ(r.map_width_hours, 9);       // line 30 was stored
    EXPECT_EQ(r.map_width_minutes, 30);    // line 31 is missing: the default stays
}

TEST_F(SetupFileTest, LongLinesAndOddNumbersStayInTheirLines) {
    const std::string path = dir + "/odd.mnu";
    std::string text = std::string(300, 'c') + "\n";   // far longer than a line may be
    text += "2\n" + std::string(200, '7') + "\n";       // a huge longitude
    text += "nan\n0x10\n" "inf\n" "1e2\n";                // not decimal numbers, then one
    for (int line = 8; line <= 31; ++line) text += std::to_string(line) + "\n";
    write_all(path, text);
    MenuSetup r;
    char comment[41];
    ASSERT_EQ(load(path, r, comment, sizeof comment), SETUP_FILE_LINES);
    EXPECT_EQ(std::string(comment), std::string(40, 'c'));
    EXPECT_EQ(r.menu_background, 2);
    EXPECT_GT(r.longitude, 1e70);           // 79 of the 200 digits
    EXPECT_DOUBLE_EQ(r.latitude, 0.0);
    EXPECT_EQ(r.time_zone, 0);
    EXPECT_DOUBLE_EQ(r.horizon_azimuth, 0.0);
    EXPECT_DOUBLE_EQ(r.zenith_angle, 100.0);
    EXPECT_EQ(r.trails_on, 8);
    EXPECT_EQ(r.map_width_minutes, 31);
}

TEST_F(SetupFileTest, DosLineEndsAreRemoved) {
    const std::string path = dir + "/dos.mnu";
    std::string text = "from DOS\r\n";
    for (int line = 2; line <= 31; ++line) text += "1\r\n";
    write_all(path, text);
    MenuSetup r;
    char comment[80];
    ASSERT_EQ(load(path, r, comment, sizeof comment), SETUP_FILE_LINES);
    EXPECT_STREQ(comment, "from DOS");
}

TEST_F(SetupFileTest, FailedSaveLeavesTheOldFileIntact) {
    const std::string path = dir + "/telura.mnu";
    const std::string old = "the old settings\n";
    write_all(path, old);

    // The file system refuses all but the first bytes of any file written.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int status = write_setup_file(path, sample(), "new");
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(status, -1);
    EXPECT_EQ(read_all(path), old);
    EXPECT_EQ(folder(), std::vector<std::string>{"telura.mnu"});   // no temporary file left

    // A folder that cannot hold the file.
    EXPECT_EQ(write_setup_file(dir + "/telura.mnu/inner.mnu", sample(), ""), -1);
    EXPECT_EQ(write_setup_file(dir + "/missing/telura.mnu", sample(), ""), -1);

    // A good save replaces the old file and keeps its permissions.
    chmod(path.c_str(), 0640);
    ASSERT_EQ(write_setup_file(path, sample(), "new"), 0);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(read_all(path).substr(0, 5), "new\r\n");
    EXPECT_EQ(folder(), std::vector<std::string>{"telura.mnu"});
}

}  // namespace

TEST_F(SetupFileTest, ALeftoverTemporaryFileIsReplacedNeverFollowed) {
    // A stopped save left its temporary file; here it is even a link to
    // another file, which the next save must not write into.
    const std::string path = dir + "/telura.mnu", victim = dir + "/other";
    write_all(victim, "not a setup file\n");
    ASSERT_EQ(symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
    ASSERT_EQ(write_setup_file(path, sample(), "new"), 0);
    EXPECT_EQ(read_all(victim), "not a setup file\n");
    EXPECT_EQ(read_all(path).substr(0, 5), "new\r\n");
    EXPECT_EQ(folder(), (std::vector<std::string>{"other", "telura.mnu"}));
}

TEST_F(SetupFileTest, ASaveWaitsItsTurnAndTellsALongWait) {
    const std::string path = dir + "/telura.mnu";
    write_all(path, "the old settings\n");
    int told = 0;
    // No other save: no wait, nothing told.
    ASSERT_EQ(write_setup_file(path, sample(), "first", [&told] { ++told; }), 0);
    EXPECT_EQ(told, 0);
    // Another save holds the folder (a lock of its own on it) until the wait
    // has been told: the save then takes its turn and replaces the file.
    int other = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(write_setup_file(path, sample(), "second", [&] {
        ++told;
        close(other);
        other = -1;
    }), 0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(read_all(path).substr(0, 8), "second\r\n");
    EXPECT_EQ(folder(), std::vector<std::string>{"telura.mnu"});
    if (other >= 0) close(other);
}
