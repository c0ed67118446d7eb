#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "menus/menu_setup.h"
#include "shell/option_table.h"
#include "shell/options.h"

namespace {

MenuSetup setup;   // what the last command line made of fresh settings

struct OptionCase {
    std::vector<std::string> words;   // the words after the program name
    int result;                       // 0 well formed, 1 usage text, -1 a bad value
    const char* message;              // start of the message of a bad value
    std::function<bool(const MenuSetup&)> check;
};

int run_options(const std::vector<std::string>& words, const char*& message) {
    std::vector<std::string> storage = {"telura"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);
    setup = MenuSetup{};
    return apply_options(static_cast<int>(storage.size()), argv.data(), setup, message);
}

const char* const DST = "'n'  'd' and 'A' options can not be set together\n";
const char* const GRAPHICS = "Only ONE graphics mode can be forced at a time\n";

TEST(Options, AppliesChecksAndRefusesMalformedCommandLines) {
    const std::vector<OptionCase> cases = {
        {{}, 0, nullptr, [](const MenuSetup& s) { return s.dst_rule == DST_US && s.quick_start == 0; }},
        {{"-n", "-v", "-l1.3"}, 0, nullptr,
         [](const MenuSetup& s) {
             return s.dst_rule == DST_DISABLED && s.forced_display == ForcedDisplay::VGA &&
                    s.star_magnitude_limit == 1.3;
         }},
        {{"-d"}, 0, nullptr, [](const MenuSetup& s) { return s.dst_rule == DST_EUROPEAN; }},
        {{"-A"}, 0, nullptr, [](const MenuSetup& s) { return s.dst_rule == DST_AUSTRALIAN; }},
        {{"-n", "-d"}, -1, DST, nullptr},
        {{"-n", "-n"}, -1, DST, nullptr},
        {{"-v", "-e"}, -1, GRAPHICS, nullptr},
        {{"-v", "-V9"}, -1, GRAPHICS, nullptr},
        {{"-h", "-I"}, -1, GRAPHICS, nullptr},
        {{"-V0"}, 0, nullptr,
         [](const MenuSetup& s) { return s.forced_display == ForcedDisplay::SVGA16 && s.svga_mode == 0; }},
        {{"-V4"}, 0, nullptr,
         [](const MenuSetup& s) { return s.forced_display == ForcedDisplay::SVGA256 && s.svga_mode == 4; }},
        {{"-V5"}, -1, "\tInvalid SVGA mode selected.  Valid SuperVGA modes are:\n\t\t1 - 640x400x256  Svga/VESA\n", nullptr},
        {{"-i"}, 0, nullptr, [](const MenuSetup& s) { return s.forced_display == ForcedDisplay::IBM8514Low; }},
        {{"-l-1"}, 0, nullptr, [](const MenuSetup& s) { return s.star_magnitude_limit == -1.0; }},
        {{"-l-1.01"}, -1, "Invalid magnitude limit ( must be >= -1.0 )\n", nullptr},
        {{"-l51"}, -1, "Invalid magnitude limit ( must be <= 50.0 )\n", nullptr},
        // Reals are decimal only: "nan", "inf" and hexadecimal read as 0, an
        // exponent is kept, and a value too large for a double is still refused.
        {{"-lnan"}, 0, nullptr, [](const MenuSetup& s) { return s.star_magnitude_limit == 0.0; }},
        {{"-l-inf"}, 0, nullptr, [](const MenuSetup& s) { return s.star_magnitude_limit == 0.0; }},
        {{"-l0x1p4"}, 0, nullptr, [](const MenuSetup& s) { return s.star_magnitude_limit == 0.0; }},
        {{"-l+2.5e1"}, 0, nullptr, [](const MenuSetup& s) { return s.star_magnitude_limit == 25.0; }},
        {{"-l1e999"}, -1, "Invalid magnitude limit ( must be <= 50.0 )\n", nullptr},
        {{"-x0"}, 0, nullptr, [](const MenuSetup& s) { return s.star_count_limit == 0; }},
        {{"-x-1"}, -1, "Invalid star count limit ( must be >= 0 )\n", nullptr},
        // A count beyond 16 bits saturates instead of wrapping round to a small limit.
        {{"-x70000"}, 0, nullptr, [](const MenuSetup& s) { return s.star_count_limit == 32767; }},
        {{"-C4"}, 0, nullptr, [](const MenuSetup& s) { return s.menu_background == 4; }},
        {{"-C7"}, -1, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"-C99999"}, -1, " \nMenu Background Color must be between 0 and 6\n\n", nullptr},
        {{"-M"}, 0, nullptr, [](const MenuSetup& s) { return s.reverse_submenus == 0; }},
        {{"-P1000"}, 0, nullptr, [](const MenuSetup& s) { return s.printer_passes == 1000; }},
        {{"-P0"}, -1, "Invalid Printer Pass Count ( must be >= 1 )\n", nullptr},
        {{"-P1001"}, -1, "Invalid Printer Pass Count ( must be <= 1000 )\n", nullptr},
        {{"-Xe"}, 0, nullptr,
         [](const MenuSetup& s) { return s.no_expanded_memory == 1 && s.no_extended_memory == 0; }},
        {{"-Xx"}, 0, nullptr, [](const MenuSetup& s) { return s.no_extended_memory == 1; }},
        {{"-Xq"}, -1, "Only 'e' or 'x' valid with -X#\n", nullptr},
        {{"-S2"}, 0, nullptr, [](const MenuSetup& s) { return s.symbol_set == 2; }},
        {{"-S3"}, -1, "\tInvalid Symbol Set selected.  Valid Symbol Sets are:\n\t\t0 - Default", nullptr},
        {{"-s"}, 0, nullptr, [](const MenuSetup& s) { return s.quick_start == 1; }},
        // Malformed: the usage text follows.
        {{"-l", "1.3"}, 1, nullptr, nullptr},
        {{"-nv"}, 1, nullptr, nullptr},
        {{"-B"}, 1, nullptr, nullptr},
        {{"-:"}, 1, nullptr, nullptr},
        {{"star"}, 1, nullptr, nullptr},
        {{"-n", "star"}, 1, nullptr, [](const MenuSetup& s) { return s.dst_rule == DST_DISABLED; }},
        {{"-"}, 1, nullptr, nullptr},
        {{"--"}, 1, nullptr, nullptr},
        {{"-l"}, 1, nullptr, nullptr},
        // Two words hold one option: the value is taken, then the usage text.
        {{"-X", "e"}, 1, nullptr, [](const MenuSetup& s) { return s.no_expanded_memory == 1; }},
    };
    for (const OptionCase& c : cases) {
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        SCOPED_TRACE("telura " + line);
        const char* message = nullptr;
        EXPECT_EQ(run_options(c.words, message), c.result);
        if (c.message) {
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(std::string(message).substr(0, std::strlen(c.message)), c.message);
        }
        if (c.check) {
            EXPECT_TRUE(c.check(setup));
        }
    }
}

// The scanner's letters and the table of options describe the same options.
TEST(Options, TableHoldsEveryLetterOfTheScanner) {
    std::string letters;
    for (std::size_t i = 0; i < COMMAND_OPTION_COUNT; ++i) {
        const CommandOption& option = COMMAND_OPTIONS[i];
        SCOPED_TRACE(std::string(1, option.letter));
        const char* found = std::strchr(OPTION_LETTERS, option.letter);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found[1] == ':', option.value != OptionValue::None);
        EXPECT_EQ(find_command_option(option.letter), &option);
        letters += option.letter;
    }
    for (const char* p = OPTION_LETTERS; *p; ++p) {
        if (*p != ':') {
            EXPECT_NE(letters.find(*p), std::string::npos) << *p;
        }
    }
}

TEST(Options, ScannerReportsUnknownLetterAndKeepsItsPlace) {
    char w0[] = "telura", w1[] = "-sB", w2[] = "-C", w3[] = "3";
    char* argv[] = {w0, w1, w2, w3, nullptr};
    OptionScanner scanner;
    testing::internal::CaptureStderr();
    EXPECT_EQ(scanner.next(4, argv, OPTION_LETTERS), 's');
    EXPECT_EQ(scanner.next(4, argv, OPTION_LETTERS), '?');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Command line option (B): Invalid argument\n");
    EXPECT_EQ(scanner.next(4, argv, OPTION_LETTERS), 'C');
    EXPECT_STREQ(scanner.value, "3");
    EXPECT_EQ(scanner.next(4, argv, OPTION_LETTERS), -1);
    EXPECT_EQ(scanner.index, 4);
}

}  // namespace
