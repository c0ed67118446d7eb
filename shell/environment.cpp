#include "shell/environment.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <unistd.h>

#include "menus/menu_setup.h"
#include "platform/pc_system.h"
#include "timecal/civil_zone.h"

bool known_zone_name(const std::string& name) {
    CivilZone zone;
    return name.size() < sizeof MenuSetup{}.zone_name && load_named_zone(name, zone);
}

namespace {

using E = Environment;

bool clock_text(const std::string& value) {
    pc::WallClock clock{};
    return pc::parse_clock_text(value, clock);
}

bool absolute(const std::string& value) { return value[0] == '/'; }

constexpr EnvironmentVariable text(const char* name, std::string E::*field, const char* value_name,
                         const char* default_text, const char* summary) {
    return {name, VariableKind::Text, value_name, 0, 0, 0, nullptr, nullptr, false, default_text, summary,
            field, nullptr, nullptr, nullptr};
}

// Text that is kept even when it is set empty (TZ= is universal time).
constexpr EnvironmentVariable text(const char* name, std::optional<std::string> E::*field, const char* value_name,
                         const char* default_text, const char* summary) {
    return {name, VariableKind::Text, value_name, 0, 0, 0, nullptr, nullptr, false, default_text, summary,
            nullptr, field, nullptr, nullptr};
}

// Text that must pass `check`; `needed`: a bad value ends the run.
constexpr EnvironmentVariable checked(const char* name, std::string E::*field, const char* value_name,
                            bool (*check)(const std::string&), const char* must_be, bool needed,
                            const char* default_text, const char* summary) {
    return {name, VariableKind::Text, value_name, 0, 0, 0, check, must_be, needed, default_text, summary,
            field, nullptr, nullptr, nullptr};
}

constexpr EnvironmentVariable boolean(const char* name, bool E::*field, const char* default_text,
                            const char* summary) {
    return {name, VariableKind::Boolean, nullptr, 0, 0, 0, nullptr, nullptr, false, default_text, summary,
            nullptr, nullptr, field, nullptr};
}

constexpr EnvironmentVariable whole(const char* name, int E::*field, int low, int high, const char* word,
                          int word_number, const char* default_text, const char* summary) {
    return {name, VariableKind::Whole, word, low, high, word_number, nullptr, nullptr, false, default_text,
            summary, nullptr, nullptr, nullptr, field};
}

constexpr EnvironmentVariable choice(const char* name, std::string E::*field, const char* words, bool needed,
                           const char* default_text, const char* summary) {
    return {name, VariableKind::Choice, words, 0, 0, 0, nullptr, nullptr, needed, default_text, summary,
            field, nullptr, nullptr, nullptr};
}

}  // namespace

// Every variable TELURA reads. A new variable is one line here (and the field
// of Environment, or of pc::PlatformSettings, that it fills): the line gives
// its reading, its check, its message for a bad value, its --help entry and
// its entry in the manual page. The default value itself is the field's
// initial value; `default_text` says it in words.
constexpr EnvironmentVariable ENVIRONMENT_VARIABLES[] = {
    text("TELURA", &E::data_folder, "FOLDER", "the current folder when it holds a starfile, else TELURA's own catalogue",
         "the data folder: star file, comet file and setup files"),
    choice("TELURA_VIDEO", &E::video, "sdl|headless", true, "sdl when there is a display",
           "the screen: a window, or headless with an input script"),
    text("TELURA_INPUT", &E::input, "FILE", "none; a headless run needs one", "input script of a headless run"),
    whole("TELURA_SCALE", &E::scale, 1, 16, "fit", 0, "fit", "window scale: a whole factor, or the largest 4:3 picture"),
    whole("TELURA_FPS", &E::fps, 0, 1000, nullptr, 0, "the display's refresh rate",
          "most frames a second in the window (0: no limit)"),
    boolean("TELURA_FULLSCREEN", &E::fullscreen, "off", "start the window fullscreen"),
    boolean("TELURA_SOUND", &E::sound, "on", "the speaker sounds (Ctrl+F8 switches it)"),
    boolean("TELURA_MOUSE", &E::mouse, "on", "a mouse is present (none or off: a PC without one)"),
    text("TELURA_SCREENS", &E::screens, "FOLDER", "the current folder; screenshots: the pictures folder",
         "folder for screen dumps and screenshots"),
    checked("TELURA_CLOCK", &E::clock, "YYYY-MM-DD HH:MM:SS", clock_text, "a date and time YYYY-MM-DD HH:MM:SS",
            true, "the computer's clock", "a frozen local clock of the observer"),
    checked("TELURA_TZ", &E::observer_zone, "AREA/CITY", known_zone_name,
            "a zone of the time zone database (such as Europe/Berlin)", false, "the setup's zone",
            "the observer's local time: a zone by name, as --zone"),
    text("TELURA_PRINTER", &E::printer, "WHERE",
         "the default print queue, else PDF files in the documents folder",
         "NAME.pdf, NAME.png, pdf|command, |command, a file, none"),
    choice("TELURA_PAPER", &E::paper, "letter|a4", false, "the system's paper",
           "paper of printed pages"),
    choice("TELURA_EPHEMERIS", &E::ephemeris, "classical|precise", false, "classical",
           "the ephemeris; precise is as --precise"),
    checked("TELURA_RECORD", &E::record, "FILM", pc::valid_film_name, "a film's name ending in .mp4, .webm, .mkv or .gif",
            false, "no film", "a film of the whole run (.mkv: lossless; .gif: animated)"),
    text("TELURA_TRACE", &E::trace, "FILE", "no trace", "file for the event trace"),
    checked("TELURA_DUMP_CLOSE", &E::dump_close, "PREFIX", pc::valid_dump_name,
            "a plain file name prefix (letters, digits, _ - .)", true, "none",
            "dump each graphics screen as PREFIXn.png before it closes"),
    checked("XDG_CONFIG_HOME", &E::config_home, "FOLDER", absolute, "an absolute folder", false, "~/.config",
            "holds telura/, the setup files of TELURA's own catalogue"),
    checked("HOME", &E::home, "FOLDER", absolute, "an absolute folder", false, "the password file's",
            "the home folder"),
    text("COMSPEC", &E::comspec, "COMMAND", "$SHELL", "the command interpreter of the main menu's shell key"),
    text("SHELL", &E::shell, "COMMAND", "/bin/sh", "the command interpreter when COMSPEC is not set"),
    text("DISPLAY", &E::display, "DISPLAY", "none", "the X display of the window"),
    text("WAYLAND_DISPLAY", &E::wayland_display, "DISPLAY", "none", "the Wayland display of the window"),
    text("TZ", &E::zone, "ZONE", "the system's zone", "the computer's time zone, for the names of screenshots"),
};
const int ENVIRONMENT_VARIABLE_COUNT = sizeof ENVIRONMENT_VARIABLES / sizeof ENVIRONMENT_VARIABLES[0];

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> split_words(const char* words) {
    std::vector<std::string> list;
    for (const char* p = words; p && *p;) {
        const char* bar = std::strchr(p, '|');
        list.emplace_back(p, bar ? bar - p : std::strlen(p));
        p = bar ? bar + 1 : p + list.back().size();
    }
    return list;
}

// "a, b or c".
std::string either(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    return text;
}

// NAME=VALUE as one types it: quoted when the value holds what a shell reads.
std::string assignment(const char* name, const std::string& value) {
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_./:,+@%", c);
    });
    if (plain) return std::string(name) + "=" + value;
    std::string quoted = "'";
    for (char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return std::string(name) + "=" + quoted + "'";
}

const char* const BOOLEAN_VALUES = "1/0, yes/no, true/false or on/off";

// Reads one value into the record; false when it is not a value of the variable.
bool read_value(const EnvironmentVariable& v, const std::string& value, Environment& env) {
    switch (v.kind) {
        case VariableKind::Text:
            if (v.check && !v.check(value)) return false;
            if (v.maybe) env.*v.maybe = value;
            else env.*v.text = value;
            return true;
        case VariableKind::Boolean: {
            const std::string word = lower(value);
            const bool on = word == "1" || word == "yes" || word == "true" || word == "on";
            const bool off = word == "0" || word == "no" || word == "false" || word == "off" || word == "none";
            if (on || off) env.*v.flag = on;
            return on || off;
        }
        case VariableKind::Whole: {
            if (v.words && lower(value) == v.words) {
                env.*v.number = v.word_number;
                return true;
            }
            int number = 0;
            const char* end = value.data() + value.size();
            const auto [stop, error] = std::from_chars(value.data(), end, number);
            if (error != std::errc() || stop != end || number < v.low || number > v.high) return false;
            env.*v.number = number;
            return true;
        }
        case VariableKind::Choice:
            for (const std::string& word : split_words(v.words))
                if (lower(value) == word) {
                    env.*v.text = word;
                    return true;
                }
            return false;
    }
    return false;
}

}  // namespace

std::string variable_values(const EnvironmentVariable& v) {
    switch (v.kind) {
        case VariableKind::Text: return v.must_be ? v.must_be : v.words;
        case VariableKind::Boolean: return BOOLEAN_VALUES;
        case VariableKind::Whole: {
            std::string range = std::to_string(v.low) + " to " + std::to_string(v.high);
            return v.words ? range + ", or " + v.words : range;
        }
        case VariableKind::Choice: return either(split_words(v.words));
    }
    return "";
}

bool read_environment(char* const* envp, Environment& env, std::vector<std::string>& complaints) {
    bool can_go_on = true;
    for (const EnvironmentVariable& v : ENVIRONMENT_VARIABLES) {
        // The first entry of exactly this name counts (not TELURA_VIDEO for TELURA).
        const std::size_t length = std::strlen(v.name);
        const char* value = nullptr;
        for (char* const* entry = envp; entry && *entry && !value; ++entry)
            if (std::strncmp(*entry, v.name, length) == 0 && (*entry)[length] == '=') value = *entry + length + 1;
        if (!value || (!*value && !v.maybe)) continue;
        if (read_value(v, value, env)) continue;
        std::string line = "telura: " + assignment(v.name, value) + " is not " +
                           (v.kind == VariableKind::Whole ? "a whole number from " : "") + variable_values(v);
        if (v.needed) {
            line += "; the run cannot go on without it";
            can_go_on = false;
        } else {
            line += std::string("; using ") + v.default_text;
        }
        complaints.push_back(line);
    }
#ifdef __EMSCRIPTEN__
    // In a browser the variables come from the page's address, where a
    // misspelt name would otherwise be dropped without a word. The runtime
    // sets a few of its own.
    for (char* const* entry = envp; entry && *entry; ++entry) {
        const std::string name(*entry, std::strcspn(*entry, "="));
        bool known = false;
        for (const char* own : {"USER", "LOGNAME", "PATH", "PWD", "LANG", "_"}) known = known || name == own;
        for (const EnvironmentVariable& v : ENVIRONMENT_VARIABLES) known = known || name == v.name;
        if (!known) complaints.push_back("telura: " + name + " in the page's address is not a setting of TELURA");
    }
#endif
    return can_go_on;
}

namespace {

// Words in lines of at most 79 characters, each line after `indent` spaces.
void write_wrapped(std::FILE* out, const std::string& text, std::size_t indent) {
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t space = text.find(' ', at);
        if (space == std::string::npos) space = text.size();
        const std::string word = text.substr(at, space - at);
        if (!line.empty() && indent + line.size() + 1 + word.size() > 79) {
            std::fprintf(out, "%*s%s\n", static_cast<int>(indent), "", line.c_str());
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = space + 1;
    }
    if (!line.empty()) std::fprintf(out, "%*s%s\n", static_cast<int>(indent), "", line.c_str());
}

}  // namespace

void write_environment_help(std::FILE* out) {
    for (const EnvironmentVariable& v : ENVIRONMENT_VARIABLES) {
        std::fprintf(out, "  %-19s%s\n", v.name, v.summary);
        write_wrapped(out, variable_values(v) + "; default: " + v.default_text, 23);
    }
}

bool start_pc_from_environment(std::string& why) {
    Environment environment;
    std::vector<std::string> complaints;
    const bool usable = read_environment(environ, environment, complaints);
    for (const std::string& line : complaints) std::fprintf(stderr, "%s\n", line.c_str());
    if (!usable) {
        why = "the environment cannot be used";
        return false;
    }
    return pc::start(environment, why);
}
