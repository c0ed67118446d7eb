#include "shell/options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/pc_system.h"
#include "services/console_services.h"
#include "menus/menu_setup.h"
#include "services/program_exit.h"
#include "shell/option_table.h"

namespace {

void report_bad_option(int letter) {
    std::fprintf(stderr, "Command line option (%c): %s\n", letter, std::strerror(EINVAL));
    std::fflush(stderr);
}

const char* const DST_CONFLICT = "'n'  'd' and 'A' options can not be set together\n";
const char* const GRAPHICS_CONFLICT = "Only ONE graphics mode can be forced at a time\n";
}  // namespace

int OptionScanner::next(int argc, char* const argv[], const char* letters) {
    if (index >= argc) return -1;
    if (place == nullptr || *place == '\0') {
        const char* word = argv[index];
        if (word[0] != '-') return -1;
        if (std::strcmp(word, "--") == 0) {
            ++index;
            return -1;
        }
        place = word + 1;
    }
    const int c = static_cast<unsigned char>(*place++);
    if (c == '\0') {   // a lone dash
        ++index;
        place = nullptr;
        return -1;
    }
    const char* found = c == ':' ? nullptr : std::strchr(letters, c);
    if (found == nullptr) {
        value = nullptr;
        report_bad_option(c);
        if (*place == '\0') {
            ++index;
            place = nullptr;
        }
        return '?';
    }
    if (found[1] == ':') {
        ++index;
        if (*place != '\0') {
            value = place;
        } else if (index < argc) {
            value = argv[index++];
        } else {
            value = nullptr;
            place = nullptr;
            report_bad_option(c);
            return '?';
        }
        place = nullptr;
        return c;
    }
    value = nullptr;
    if (*place == '\0') {
        ++index;
        place = nullptr;
    }
    return c;
}

int apply_options(int argc, char* const argv[], MenuSetup& setup, const char*& message) {
    bool error = false;
    bool graphics_seen = false, dst_seen = false;
    int count = 0;
    message = nullptr;
    OptionScanner scanner;
    for (int c; (c = scanner.next(argc, argv, OPTION_LETTERS)) != -1;) {
        ++count;
        const CommandOption* option = c == '?' ? nullptr : find_command_option(c);
        if (option == nullptr) {   // '?' or a letter without an entry
            error = true;
            --count;
            continue;
        }
        // A second option of a group is refused before its value is read.
        bool& seen = option->group == OptionGroup::Graphics ? graphics_seen : dst_seen;
        if (option->group != OptionGroup::None) {
            if (seen) {
                message = option->group == OptionGroup::Graphics ? GRAPHICS_CONFLICT : DST_CONFLICT;
                return -1;
            }
            seen = true;
        }
        message = apply_command_option(*option, scanner.value, setup);
        if (message) return -1;
    }
    return (!error && count == argc - 1) ? 0 : 1;
}

void end_with_option_fault(int result, const char* message) {
    if (result < 0) {
        std::fputs(message, stderr);
        std::fflush(stderr);
        exit_program(-1);
    }
    show_usage_text();
    exit_program(0);
}

namespace {
void press_any_key() {
    std::fputs("\nPress any key to continue ", stderr);
    std::fflush(stderr);
    pc::terminal_wait_key();
    std::fputs("\n\n\n\n", stderr);
}
}  // namespace

void show_usage_text() {
    beep(5);
    std::fputs(
        "\nTELURA {-options}       where current options are:\n"
        "    n  -Do not correct for Daylight Savings Time.\n"
        "    d  -Use European Daylight Savings Time Dates.\n"
        "    A  -Use Australian Daylight Savings Time Dates.\n"
        "    l# -Limit Minimum Magnitude for stars to be loaded.\n"
        "    x# -Maximum Number of stars to be loaded.\n"
        "    V# -Force SVGA display mode where # is mode number.\n"
        "\tValid SuperVGA modes are:\n",
        stderr);
    std::fputs(SVGA_MODE_LINES, stderr);
    std::fputs(
        "    v  -Force VGA display mode.   (640x480, 16 colors)\n"
        "    e  -Force EGA display mode.   (640x350, 16 colors)\n"
        "    E  -Force EGA MONO display mode.   (640x350, 2 colors)\n"
        "    c  -Force CGA display mode.   (320x200, 4 colors, palette 1)\n"
        "    m  -Force Monochrome display mode.   (640x200, 2 colors)\n"
        "    h  -Force Hercules display mode.   (720x348, 2 colors)\n"
        "    C# -Menu Background (0-Black 1-Blue 2-Green 3-Cyan 4-Red 5-Violet 6-Brown)\n"
        "    M  -Menu Background/Foreground color is NOT reverse on sub-menus\n",
        stderr);
    press_any_key();
    std::fputs(
        "    P# -Number of Multi-strike passes when printing ( 1 <= # <= 1000 )\n"
        "    X# -Where # is an 'e' or an 'x'\n"
        "            'e' turns off use of Expanded memory\n"
        "            'x' turns off use of Extended memory\n\n"
        "    S# -Where # is a 0 through 2\n"
        "            '0' is default Symbols/Colors\n"
        "            '1' is alternate set 1\n\n"
        "            '2' is alternate set 2\n\n",
        stderr);
    press_any_key();
    std::fputs(
        "\n\nExamples:\n"
        "  telura -n\t{ Would turn off DST correction }\n\n"
        "  telura -Xe\t{ Would turn off the use of Expanded memory but\n"
        "                 would still allow the use of Extended memory\n"
        "                 if available}\n\n"
        "  telura -n -v -l1.3\n"
        "   { Would turn off DST correction  AND  force the\n"
        "       program to override the detected graphics mode\n"
        "       with the VGA graphics display mode  AND\n"
        "       limit the magnitude of stars loaded from the\n"
        "       Starfile to those with magnitudes dimmer than 1.3 }\n\n"
        "*** NOTE ***:  OPTIONS ARE CASE SENSITIVE.",
        stderr);
    std::fflush(stderr);
}
