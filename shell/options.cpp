#include "shell/options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/pc_system.h"
#include "services/console_services.h"
#include "services/menu_setup.h"
#include "services/program_exit.h"

int option_index = 1;
const char* option_value = nullptr;

namespace {
const char* scan_place = nullptr;   // inside the word being scanned, or null

void report_bad_option(int letter) {
    std::fprintf(stderr, "Command line option (%c): %s\n", letter, std::strerror(EINVAL));
    std::fflush(stderr);
}

// Decimal integer as the usual conversion reads it (leading digits, optional
// sign, none gives 0), held to the 16 bits of the settings so that a huge
// number stays huge instead of wrapping round to a small or negative one.
int16_t read_int16(const char* text) {
    long value = std::strtol(text ? text : "", nullptr, 10);
    if (value > SHRT_MAX) value = SHRT_MAX;
    if (value < SHRT_MIN) value = SHRT_MIN;
    return static_cast<int16_t>(value);
}

double read_real(const char* text) { return std::strtod(text ? text : "", nullptr); }

const char* const SVGA_MODE_LINES =
    "\t\t1 - 640x400x256  Svga/VESA\n"
    "\t\t2 - 640x480x256  Svga/VESA\n"
    "\t\t3 - 800x600x256  Svga/VESA\n"
    "\t\t4 - 1024x768x256 Svga/VESA\n";

const char* const DST_CONFLICT = "'n'  'd' and 'A' options can not be set together\n";
const char* const GRAPHICS_CONFLICT = "Only ONE graphics mode can be forced at a time\n";
}  // namespace

void restart_options() {
    option_index = 1;
    option_value = nullptr;
    scan_place = nullptr;
}

int next_option(int argc, char* const argv[], const char* letters) {
    if (option_index >= argc) return -1;
    if (scan_place == nullptr || *scan_place == '\0') {
        const char* word = argv[option_index];
        if (word[0] != '-') return -1;
        if (std::strcmp(word, "--") == 0) {
            ++option_index;
            return -1;
        }
        scan_place = word + 1;
    }
    const int c = static_cast<unsigned char>(*scan_place++);
    if (c == '\0') {   // a lone dash
        ++option_index;
        scan_place = nullptr;
        return -1;
    }
    const char* found = c == ':' ? nullptr : std::strchr(letters, c);
    if (found == nullptr) {
        option_value = nullptr;
        report_bad_option(c);
        if (*scan_place == '\0') {
            ++option_index;
            scan_place = nullptr;
        }
        return '?';
    }
    if (found[1] == ':') {
        ++option_index;
        if (*scan_place != '\0') {
            option_value = scan_place;
        } else if (option_index < argc) {
            option_value = argv[option_index++];
        } else {
            option_value = nullptr;
            scan_place = nullptr;
            report_bad_option(c);
            return '?';
        }
        scan_place = nullptr;
        return c;
    }
    option_value = nullptr;
    if (*scan_place == '\0') {
        ++option_index;
        scan_place = nullptr;
    }
    return c;
}

int apply_options(int argc, char* const argv[], const char*& message) {
    static char svga_message[256];
    bool error = false;
    bool graphics_seen = false, dst_seen = false;
    int count = 0;
    message = nullptr;
    restart_options();

    auto force_display = [&](ForcedDisplay display) {
        if (graphics_seen) {
            message = GRAPHICS_CONFLICT;
            return false;
        }
        graphics_seen = true;
        setup.forced_display = display;
        return true;
    };
    auto set_dst = [&](DstRule rule) {
        if (dst_seen) {
            message = DST_CONFLICT;
            return false;
        }
        dst_seen = true;
        setup.dst_rule = rule;
        return true;
    };

    for (int c; (c = next_option(argc, argv, OPTION_LETTERS)) != -1;) {
        ++count;
        bool ok = true;
        switch (c) {
            case 'n': ok = set_dst(DST_DISABLED); break;
            case 'd': ok = set_dst(DST_EUROPEAN); break;
            case 'A': ok = set_dst(DST_AUSTRALIAN); break;
            case 'l':
                setup.star_magnitude_limit = read_real(option_value);
                if (setup.star_magnitude_limit < -1.0)
                    message = "Invalid magnitude limit ( must be >= -1.0 )\n";
                else if (setup.star_magnitude_limit > 50.0)
                    message = "Invalid magnitude limit ( must be <= 50.0 )\n";
                ok = message == nullptr;
                break;
            case 'x':
                setup.star_count_limit = read_int16(option_value);
                if (setup.star_count_limit < 0) message = "Invalid star count limit ( must be >= 0 )\n";
                ok = message == nullptr;
                break;
            case 'V':
                if (graphics_seen) {
                    message = GRAPHICS_CONFLICT;
                    ok = false;
                    break;
                }
                graphics_seen = true;
                setup.svga_mode = read_int16(option_value);
                if (setup.svga_mode == 0) {
                    setup.forced_display = ForcedDisplay::SVGA16;
                } else if (setup.svga_mode >= 1 && setup.svga_mode <= 4) {
                    setup.forced_display = ForcedDisplay::SVGA256;
                } else {
                    std::snprintf(svga_message, sizeof svga_message, "%s%s",
                                  "\tInvalid SVGA mode selected.  Valid SuperVGA modes are:\n",
                                  SVGA_MODE_LINES);
                    message = svga_message;
                    ok = false;
                }
                break;
            case 'v': ok = force_display(ForcedDisplay::VGA); break;
            case 'e': ok = force_display(ForcedDisplay::EGA); break;
            case 'E': ok = force_display(ForcedDisplay::EGAMono); break;
            case 'c': ok = force_display(ForcedDisplay::CGA); break;
            case 'm': ok = force_display(ForcedDisplay::CGAMono); break;
            case 'h': ok = force_display(ForcedDisplay::Hercules); break;
            case 'i': ok = force_display(ForcedDisplay::IBM8514Low); break;
            case 'I': ok = force_display(ForcedDisplay::IBM8514High); break;
            case 'C':
                setup.menu_background = read_int16(option_value);
                if (setup.menu_background < 0 || setup.menu_background > 6)
                    message = " \nMenu Background Color must be between 0 and 6\n\n";
                ok = message == nullptr;
                break;
            case 'M': setup.reverse_submenus = 0; break;
            case 'P':
                setup.printer_passes = read_int16(option_value);
                if (setup.printer_passes < 1)
                    message = "Invalid Printer Pass Count ( must be >= 1 )\n";
                else if (setup.printer_passes > 1000)
                    message = "Invalid Printer Pass Count ( must be <= 1000 )\n";
                ok = message == nullptr;
                break;
            case 'X':
                if (option_value && option_value[0] == 'e')
                    setup.no_expanded_memory = 1;
                else if (option_value && option_value[0] == 'x')
                    setup.no_extended_memory = 1;
                else
                    message = "Only 'e' or 'x' valid with -X#\n";
                ok = message == nullptr;
                break;
            case 'S':
                setup.symbol_set = read_int16(option_value);
                if (setup.symbol_set < 0 || setup.symbol_set > 2)
                    message =
                        "\tInvalid Symbol Set selected.  Valid Symbol Sets are:\n"
                        "\t\t0 - Default Symbols/Colors\n"
                        "\t\t1 - Alternate Set 1\n"
                        "\t\t2 - Alternate Set 2\n";
                ok = message == nullptr;
                break;
            case 's': setup.quick_start = 1; break;
            default:   // '?' or a letter without an entry
                error = true;
                --count;
                break;
        }
        if (!ok) return -1;
    }
    return (!error && count == argc - 1) ? 0 : 1;
}

void parse_options(int argc, char* const argv[]) {
    const char* message = nullptr;
    const int result = apply_options(argc, argv, message);
    if (result == 0) return;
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
