#include "shell/long_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/data_folders.h"
#include "shell/ephemeris_choice.h"
#include "shell/option_table.h"
#include "telura_version.h"

namespace {

// Standard output may be closed or full: say so and fail, as Linux programs do.
[[noreturn]] void finish_output() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "telura: write error: %s\n", std::strerror(errno ? errno : EIO));
        std::exit(1);
    }
    std::exit(0);
}

void show_help() {
    write_help(stdout);
    finish_output();
}

void show_version() {
    write_version(stdout);
    finish_output();
}

}  // namespace

const LongOption LONG_OPTIONS[] = {
    {"--help", "show this help and exit", show_help},
    {"--version", "show the version and exit", show_version},
    {"--precise", "precise positions (ERFA) instead of the classical methods",
     request_precise_ephemeris},
};
const int LONG_OPTION_COUNT = sizeof LONG_OPTIONS / sizeof LONG_OPTIONS[0];

const char* const USAGE_TEXT_SUMMARY = "show the usage text of the options";

const EnvironmentVariable ENVIRONMENT_VARIABLES[] = {
    {"TELURA", "the data folder: star file, comet file and setup files"},
    {"TELURA_VIDEO", "the screen: sdl (a window; with a display) or headless"},
    {"TELURA_SCALE", "window scale: a whole factor, or fit (the default)"},
    {"TELURA_FPS", "most frames a second in the window (0: no limit)"},
    {"TELURA_FULLSCREEN", "set to 1 to start the window fullscreen"},
    {"TELURA_SOUND", "set to off to silence the speaker (Ctrl+F8 switches it)"},
    {"TELURA_INPUT", "input script of a headless run"},
    {"TELURA_SCREENS", "folder for screen dumps (default: the current folder)"},
    {"TELURA_CLOCK", "YYYY-MM-DD HH:MM:SS, a frozen local clock of the observer"},
    {"TELURA_MOUSE", "set to none for a PC without a mouse"},
    {"TELURA_PRINTER", "NAME.pdf, NAME.png, pdf|command, |command, a file or none"},
    {"TELURA_PAPER", "paper of printed pages: letter or a4 (default: system)"},
    {"TELURA_EPHEMERIS", "set to precise for --precise; classical is the default"},
    {"TELURA_TRACE", "file for the event trace"},
    {"TELURA_DUMP_CLOSE", "dump each graphics screen as PREFIXn.png before it closes"},
    {"XDG_CONFIG_HOME", "holds telura/, the setup files of TELURA's own catalogue"},
    {"COMSPEC, SHELL", "the command interpreter of the main menu's shell key"},
};
const int ENVIRONMENT_VARIABLE_COUNT = sizeof ENVIRONMENT_VARIABLES / sizeof ENVIRONMENT_VARIABLES[0];

void take_long_options(int& argc, char* argv[]) {
    int kept = 1;
    bool ended = false;
    for (int i = 1; i < argc; ++i) {
        if (!ended && std::strcmp(argv[i], "--") == 0) ended = true;
        const LongOption* found = nullptr;
        for (int k = 0; !ended && k < LONG_OPTION_COUNT; ++k)
            if (std::strcmp(argv[i], LONG_OPTIONS[k].name) == 0) found = &LONG_OPTIONS[k];
        if (found) {
            found->run();
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
}

namespace {
void write_row(std::FILE* out, int width, const std::string& name, const std::string& text) {
    std::fprintf(out, "  %-*s%s\n", width, name.c_str(), text.c_str());
}
}  // namespace

void write_help(std::FILE* out) {
    std::fputs(
        "Usage: telura [OPTION]...\n"
        "TELURA, a planetarium simulator: the Sun, Moon, planets, comets and stars\n"
        "for an observer and a moment, on sky displays, orbit views and tables.\n"
        "\n"
        "Options are case-sensitive, one to a word, with a value written straight\n"
        "after the letter (-l1.3, not -l 1.3):\n",
        out);
    for (std::size_t i = 0; i < COMMAND_OPTION_COUNT; ++i) {
        const CommandOption& option = COMMAND_OPTIONS[i];
        std::string text = option.summary;
        const std::string range = option_range_text(option);
        if (!range.empty()) text += " (" + range + ")";
        write_row(out, 11, option_synopsis(option), text);
    }
    write_row(out, 11, "-?", USAGE_TEXT_SUMMARY);
    for (int i = 0; i < LONG_OPTION_COUNT; ++i)
        write_row(out, 11, LONG_OPTIONS[i].name, LONG_OPTIONS[i].summary);

    std::fputs("\nEnvironment:\n", out);
    for (int i = 0; i < ENVIRONMENT_VARIABLE_COUNT; ++i)
        write_row(out, 19, ENVIRONMENT_VARIABLES[i].name, ENVIRONMENT_VARIABLES[i].summary);

    std::fprintf(out,
                 "\nFiles:\n"
                 "  The star file (starfile) and comet file (cometfil) are read from $TELURA;\n"
                 "  without it from the current folder when it holds a starfile; otherwise\n"
                 "  from TELURA's own catalogue in %s\n",
                 catalogue_folders().front().c_str());
    std::fprintf(out,
                 "  Setup files (NAME.mnu, default telura.mnu) are kept beside the catalogue of\n"
                 "  $TELURA or the current folder; with TELURA's own catalogue they are kept\n"
                 "  in %s\n"
                 "  Screen dumps and screenshots go to $TELURA_SCREENS (default: the current\n"
                 "  folder); printed pages go where $TELURA_PRINTER says, by default to the\n"
                 "  default print queue, else to the documents folder as PDF files.\n"
                 "\n"
                 "Exit status: 0 normally (also after the usage text and Ctrl-Break),\n"
                 "255 on a fatal error, 25 for a star file of another version.\n"
                 "\n"
                 "The manual page tells more: man telura\n",
                 user_setup_folder().c_str());
}

void write_version(std::FILE* out) {
    std::fputs("TELURA " TELURA_VERSION_TEXT "\n", out);
}
