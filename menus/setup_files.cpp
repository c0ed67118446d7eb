#include "menus/setup_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "menus/field_editors.h"
#include "platform/console.h"
#include "platform/decimal_numbers.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/program_exit.h"
#include "services/shown_paths.h"


namespace {

const std::size_t COMMENT_SIZE = SETUP_LINE_MAX + 1;

// The lines of a setup file in order, each with the field it holds: this one
// table drives both reading and writing. Line 1 is the file's comment.
// A whole number is written "%d", a real one "%1.3lf".
enum class SetupValue { Comment, Whole, Real };
struct SetupLine {
    SetupValue kind;
    std::size_t offset;   // of the field in MenuSetup
};
#define SETUP_WHOLE(field) {SetupValue::Whole, offsetof(MenuSetup, field)}
#define SETUP_REAL(field) {SetupValue::Real, offsetof(MenuSetup, field)}
const SetupLine SETUP_LINES[SETUP_FILE_LINES] = {
    {SetupValue::Comment, 0},                                                     // 1
    SETUP_WHOLE(menu_background),                                                 // 2
    SETUP_REAL(longitude), SETUP_REAL(latitude),                                  // 3, 4
    SETUP_WHOLE(time_zone),                                                       // 5
    SETUP_REAL(horizon_azimuth), SETUP_REAL(zenith_angle),                        // 6, 7
    SETUP_WHOLE(trails_on), SETUP_WHOLE(stars_on), SETUP_WHOLE(comets_on),        // 8 .. 10
    SETUP_WHOLE(enlarged_stars),                                                  // 11
    SETUP_REAL(magnitude_cutoff[0]), SETUP_REAL(magnitude_cutoff[1]),             // 12, 13
    SETUP_REAL(magnitude_cutoff[2]),                                              // 14
    SETUP_WHOLE(body_on[0]), SETUP_WHOLE(body_on[10]),                            // 15, 16: Sun, Moon
    SETUP_WHOLE(body_on[1]), SETUP_WHOLE(body_on[2]), SETUP_WHOLE(body_on[3]),    // 17 .. 25:
    SETUP_WHOLE(body_on[4]), SETUP_WHOLE(body_on[5]), SETUP_WHOLE(body_on[6]),    // Mercury
    SETUP_WHOLE(body_on[7]), SETUP_WHOLE(body_on[8]), SETUP_WHOLE(body_on[9]),    // .. Pluto
    SETUP_WHOLE(map_ra_hours), SETUP_WHOLE(map_ra_minutes),                       // 26, 27
    SETUP_WHOLE(map_dec_degrees), SETUP_WHOLE(map_dec_minutes),                   // 28, 29
    SETUP_WHOLE(map_width_hours), SETUP_WHOLE(map_width_minutes),                 // 30, 31
};
#undef SETUP_WHOLE
#undef SETUP_REAL

int16_t& whole_field(MenuSetup& s, const SetupLine& l) {
    return *reinterpret_cast<int16_t*>(reinterpret_cast<char*>(&s) + l.offset);
}
double& real_field(MenuSetup& s, const SetupLine& l) {
    return *reinterpret_cast<double*>(reinterpret_cast<char*>(&s) + l.offset);
}
int16_t whole_field(const MenuSetup& s, const SetupLine& l) {
    return *reinterpret_cast<const int16_t*>(reinterpret_cast<const char*>(&s) + l.offset);
}
double real_field(const MenuSetup& s, const SetupLine& l) {
    return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&s) + l.offset);
}

// Stores line `line` (1..34) of a setup file into its field.
void store_setup_line(MenuSetup& s, int line, const char* text, char* comment, std::size_t size) {
    if (line == SETUP_RULE_LINE) {   // an unknown rule is the U.S. one, as in a file without it
        const int16_t rule = pc::decimal_int16(text);
        s.dst_rule = rule >= DST_US && rule <= DST_DISABLED ? static_cast<DstRule>(rule) : DST_US;
        return;
    }
    if (line == SETUP_ZONE_LINE) {
        std::snprintf(s.zone_name, sizeof s.zone_name, "%s", text);
        return;
    }
    if (line == SETUP_SIGN_LINE) {   // -1 south, 1 north; anything else says nothing
        const int16_t sign = pc::decimal_int16(text);
        if (sign == -1) s.map_dec_sign = '-';
        if (sign == 1) s.map_dec_sign = '+';
        return;
    }
    if (line < 1 || line > SETUP_FILE_LINES) return;
    const SetupLine& l = SETUP_LINES[line - 1];
    switch (l.kind) {
        case SetupValue::Comment: std::snprintf(comment, size, "%s", text); break;
        case SetupValue::Whole: whole_field(s, l) = pc::decimal_int16(text); break;
        case SetupValue::Real: real_field(s, l) = pc::decimal_real(text); break;
    }
}

[[noreturn]] void report_changed_format(const std::string& path) {
    std::fprintf(stderr, "The MENU SAVE file has changed format sinced the last\n");
    std::fprintf(stderr, "release of TELURA.  You will need to delete the file\n");
    std::fprintf(stderr, "file  ( del %s )  and set \n", path.c_str());
    std::fprintf(stderr, "up your defaults again.\n");
    std::fflush(stderr);
    exit_program(-1);
}

// "TEXT 'PATH' REST" from column 4 of the panel: the path shortened to end a
// column before the panel's edge, and written in the screen's characters.
void print_path_line(const std::string& path, const char* text, const char* rest) {
    const int columns = pc::window_width() - 4;
    const int room = columns - static_cast<int>(std::strlen(text) + std::strlen(rest) + 2);
    pc::cprintf("%s'%s'%s", text, shown_path(path, room).c_str(), rest);
}

// A save that waits for another TELURA saving into the same folder says so
// on its panel; one that waited in vain says why it failed in these words.
const char* const FOLDER_WAIT_TEXT = "Waiting for another TELURA to finish saving here ...";
const char* const FOLDER_BUSY_TEXT = "Another TELURA is still saving in this folder: try again";

// The red message of a file that cannot be opened or written, with the
// reason (`error`, an errno value) on the line below; three beeps, a key.
void report_open_error(const std::string& path, const char* press_any_key, int error) {
    pc::textcolor(RED);
    pc::gotoxy(4, 2);
    print_path_line(path, "Error opening ", " file");
    if (error != 0) {
        pc::gotoxy(4, 3);
        pc::cprintf("%s", error == EWOULDBLOCK ? FOLDER_BUSY_TEXT : std::strerror(error));
    }
    pc::gotoxy(4, 4);
    pc::cprintf("%s", press_any_key);
    beep(3);
    wait_key();
}

// The file-name prompt: false when the user left with Esc.
bool name_prompt(MenuSetup& settings) {
    pc::gotoxy(20, 3);
    pc::cprintf("Name of Save File: <%-8s>", settings.setup_name);
    pc::gotoxy(40, 3);
    char name[9] = "";
    cursor_show(true);
    const int ended = edit_name(name, 8);
    cursor_show(false);
    pc::clrscr();
    if (ended == KEY_ESC) return false;
    if (ended == KEY_RETURN && name[0] > ' ') std::snprintf(settings.setup_name, sizeof settings.setup_name, "%s", name);
    return true;
}

// Makes `folder` and its missing parents, new ones private to the user as a
// configuration folder should be. False, with errno set, when it cannot.
bool make_folders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

}  // namespace

bool read_text_line(std::FILE* file, char* destination, std::size_t size) {
    std::size_t kept = 0, limit = size ? size - 1 : 0;
    if (limit > static_cast<std::size_t>(SETUP_LINE_MAX)) limit = SETUP_LINE_MAX;
    int c = std::getc(file);
    if (c == EOF) {
        if (size) destination[0] = '\0';
        return false;
    }
    // Characters past the limit are read and dropped, up to the line feed.
    for (; c != EOF && c != '\n'; c = std::getc(file))
        if (kept < limit) destination[kept++] = static_cast<char>(c);
    if (kept > 0 && destination[kept - 1] == '\r') --kept;
    if (size) destination[kept] = '\0';
    return !std::ferror(file);
}

void read_setup_line(std::FILE* file, char* destination, std::size_t size, const std::string& path) {
    if (!read_text_line(file, destination, size)) report_changed_format(path);
}

int read_setup_lines(std::FILE* file, MenuSetup& s, char* comment, std::size_t size) {
    char line[SETUP_LINE_MAX + 1];
    // Without the lines of the rule and the zone: the U.S. rule, the whole-hour zone.
    s.dst_rule = DST_US;
    s.zone_name[0] = '\0';
    for (int n = 1; n <= SETUP_LAST_LINE; ++n) {
        if (!read_text_line(file, line, sizeof line)) return n - 1;
        store_setup_line(s, n, line, comment, size);
    }
    return SETUP_LAST_LINE;
}

int write_setup_lines(std::FILE* file, const MenuSetup& s, const char* comment) {
    int bad = 0;
    for (const SetupLine& l : SETUP_LINES) {
        switch (l.kind) {
            case SetupValue::Comment: bad |= std::fprintf(file, "%s\r\n", comment) < 0; break;
            case SetupValue::Whole:
                bad |= std::fprintf(file, "%d\r\n", whole_field(s, l)) < 0;
                break;
            case SetupValue::Real:
                bad |= std::fprintf(file, "%1.3lf\r\n", real_field(s, l)) < 0;
                break;
        }
    }
    bad |= std::fprintf(file, "%d\r\n", s.map_dec_sign == '-' ? -1 : 1) < 0;
    bad |= std::fprintf(file, "%d\r\n", static_cast<int>(s.dst_rule)) < 0;
    bad |= std::fprintf(file, "%s\r\n", s.zone_name) < 0;
    return bad ? -1 : 0;
}

int write_setup_file(const std::string& path, const MenuSetup& s, const char* comment,
                     const pc::FolderWaitHook& waiting) {
    const bool saved = pc::replace_file(path, [&s, comment](std::FILE* file) {
        return write_setup_lines(file, s, comment) == 0;
    }, waiting);
    return saved ? 0 : -1;
}

namespace {

// A step of a save under the folder's lock: a wait for another save is told
// on the panel while it lasts, and the panel is cleared after it (errno kept).
bool told_wait(const std::function<bool(const pc::FolderWaitHook&)>& step) {
    bool told = false;
    const bool done = step([&told] {
        pc::gotoxy(4, 2);
        pc::cprintf("%s", FOLDER_WAIT_TEXT);
        told = true;
    });
    if (told) {
        const int error = errno;
        pc::clrscr();
        errno = error;
    }
    return done;
}

}  // namespace

std::string setup_file_path(const SetupFolder& folder, const MenuSetup& settings) {
    return folder.path + settings.setup_name + ".mnu";
}

void save_setup_file(MenuSetup& settings, const SetupFolder& folder) {
    if (!name_prompt(settings)) return;
    const std::string path = setup_file_path(folder, settings);
    // The user's configuration folder is made on the first save.
    if ((folder.made_on_save && !make_folders(folder.path)) ||
        !told_wait([&path](const pc::FolderWaitHook& waiting) { return pc::can_replace_file(path, waiting); })) {
        report_open_error(path, "      Press any Key ... ", errno);
        return;
    }
    char comment[41] = "";
    int ended;
    cursor_show(true);
    do {
        pc::gotoxy(10, 3);
        pc::cprintf("Comment: <%40s>", " ");
        pc::gotoxy(20, 3);
        ended = edit_comment(comment, 40);
        pc::clrscr();
    } while (ended != KEY_RETURN);
    cursor_show(false);
    if (!told_wait([&](const pc::FolderWaitHook& waiting) {
            return write_setup_file(path, settings, comment, waiting) == 0;
        })) {
        report_open_error(path, "      Press any Key ... ", errno);
        return;
    }
    pc::gotoxy(4, 2);
    print_path_line(path, "Menu Setup Saved to file ", "");
    pc::gotoxy(4, 4);
    pc::cprintf("      Press any Key ... ");
    wait_key();
}

void restore_setup_file(MenuSetup& settings, const SetupFolder& folder, bool quiet) {
    if (!quiet && !name_prompt(settings)) return;
    const std::string path = setup_file_path(folder, settings);
    // Only a regular file is a setup file: a folder or a FIFO counts as missing.
    std::FILE* file = pc::open_regular_file(path.c_str(), "r");
    if (!file) {
        if (!quiet) report_open_error(path, "     Press any Key ... ", errno);
        return;
    }
    char comment[COMMENT_SIZE] = "";
    char line[SETUP_LINE_MAX + 1];
    for (int n = 1; n <= SETUP_FILE_LINES; ++n) {
        read_setup_line(file, line, sizeof line, path);
        store_setup_line(settings, n, line, comment, sizeof comment);
    }
    // The lines after the 31st, when the file has them: the sign of the map
    // centre's declination, the daylight-saving rule and the zone.
    settings.dst_rule = DST_US;
    settings.zone_name[0] = '\0';
    for (int n = SETUP_SIGN_LINE; n <= SETUP_LAST_LINE && read_text_line(file, line, sizeof line); ++n)
        store_setup_line(settings, n, line, comment, sizeof comment);
    std::fclose(file);
    settings.update_mode = 0;
    if (quiet) return;
    pc::gotoxy(4, 2);
    print_path_line(path, "Menu Setup Restored from file ", "");
    pc::gotoxy(4, 3);
    pc::cprintf("Comment: %.41s", comment);
    pc::gotoxy(4, 5);
    pc::cprintf("     Press any Key ... ");
    wait_key();
}
