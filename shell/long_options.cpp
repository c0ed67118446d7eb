#include "shell/long_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/data_folders.h"
#include "shell/environment.h"
#include "shell/option_table.h"
#include "shell/zone_choice.h"
#include "telura_version.h"

namespace {

const char* precise(LongRequests& requests, const char*) {
    requests.precise = true;
    return nullptr;
}

const char* zone(LongRequests& requests, const char* name) { return request_zone(name, requests.zone); }

// Standard output may be closed or full: say so and fail, as Linux programs do.
int finish_output(std::FILE* out) {
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(stderr, "telura: write error: %s\n", std::strerror(errno ? errno : EIO));
        return 1;
    }
    return 0;
}

int refuse(const std::string& fault) {
    std::fprintf(stderr, "telura: %s\nTry 'telura --help' for more information.\n", fault.c_str());
    std::fflush(stderr);
    return 2;
}

// The option `name` (up to any '=') names: itself, or the one option it is
// the beginning of. Null when none; `ambiguous` lists the options when more.
const LongOption* find_long_option(const std::string& name, std::string& ambiguous) {
    const LongOption* found = nullptr;
    int matches = 0;
    for (int k = 0; k < LONG_OPTION_COUNT; ++k) {
        const std::string option = LONG_OPTIONS[k].name;
        if (option == name) return &LONG_OPTIONS[k];
        if (option.compare(0, name.size(), name) != 0) continue;
        found = &LONG_OPTIONS[k];
        ambiguous += " '" + option + "'";
        ++matches;
    }
    if (matches > 1) return nullptr;
    ambiguous.clear();
    return found;
}

}  // namespace

const LongOption LONG_OPTIONS[] = {
    {"--help", nullptr, "show this help and exit", LongAction::Help, nullptr},
    {"--version", nullptr, "show the version and exit", LongAction::Version, nullptr},
    {"--precise", nullptr, "precise positions (ERFA) instead of the classical methods", LongAction::Set,
     precise},
    {"--zone", "AREA/CITY", "local time of a zone of the time zone database; empty: whole hours",
     LongAction::Set, zone},
};
const int LONG_OPTION_COUNT = sizeof LONG_OPTIONS / sizeof LONG_OPTIONS[0];

const char* const USAGE_TEXT_SUMMARY = "show the usage text of the options";

int take_long_options(int& argc, char* argv[], const Environment& environment, LongRequests& requests,
                      std::FILE* out) {
    int kept = 1;
    bool ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") ended = true;
        if (ended || word.compare(0, 2, "--") != 0 || word == "--") {
            argv[kept++] = argv[i];
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        std::string ambiguous;
        const LongOption* option = find_long_option(name, ambiguous);
        if (!ambiguous.empty()) return refuse("option '" + name + "' is ambiguous; possibilities:" + ambiguous);
        if (!option) return refuse("unrecognized option '" + word + "'");
        const char* value = equals == std::string::npos ? nullptr : argv[i] + equals + 1;
        if (!option->value_name && value)
            return refuse("option '" + std::string(option->name) + "' doesn't allow an argument");
        if (option->value_name && !value) {
            if (i + 1 == argc) return refuse("option '" + std::string(option->name) + "' requires an argument");
            value = argv[++i];
        }
        switch (option->action) {
            case LongAction::Help:
                write_help(out, environment);
                return finish_output(out);
            case LongAction::Version:
                write_version(out);
                return finish_output(out);
            case LongAction::Set:
                // The fault names the value refused.
                if (const char* fault = option->set(requests, value))
                    return refuse(std::string(fault) + " '" + (value ? value : "") + "'");
                break;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return -1;
}

namespace {
void write_row(std::FILE* out, int width, const std::string& name, const std::string& text) {
    // A name too long for its column has its text on the next line.
    if (static_cast<int>(name.size()) >= width)
        std::fprintf(out, "  %s\n  %-*s%s\n", name.c_str(), width, "", text.c_str());
    else
        std::fprintf(out, "  %-*s%s\n", width, name.c_str(), text.c_str());
}
}  // namespace

void write_help(std::FILE* out, const Environment& environment) {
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
    for (int i = 0; i < LONG_OPTION_COUNT; ++i) {
        const LongOption& option = LONG_OPTIONS[i];
        const std::string value = option.value_name ? std::string("=") + option.value_name : "";
        write_row(out, 11, option.name + value, option.summary);
    }

    std::fputs("\nEnvironment (a bad value is reported and the default used):\n", out);
    write_environment_help(out);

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
                 "2 for a long option TELURA cannot take, 3 when an input script is used\n"
                 "up, 255 on a fatal error, 25 for a star file of another version.\n"
                 "\n"
                 "The manual page tells more: man telura\n",
                 user_setup_folder(environment).c_str());
}

void write_version(std::FILE* out) {
    std::fputs("TELURA " TELURA_VERSION_TEXT "\n"
               "Copyright (C) 2026 TELURA developers\n"
               "License GPLv2+: GNU GPL version 2 or later\n"
               "<https://www.gnu.org/licenses/old-licenses/gpl-2.0.html>\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n",
               out);
}
