#include "menus/setup_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "menus/field_editors.h"
#include "platform/console.h"
#include "platform/decimal_text.h"
#include "platform/regular_file.h"
#include "services/colours.h"
#include "services/console_services.h"
#include "services/data_folder.h"
#include "services/key_codes.h"
#include "services/program_exit.h"

std::string setup_file_path;

namespace {

const std::size_t COMMENT_SIZE = SETUP_LINE_MAX + 1;

int16_t to_int16(const char* text) {
    long v = std::strtol(text, nullptr, 10);
    if (v > INT16_MAX) v = INT16_MAX;
    if (v < INT16_MIN) v = INT16_MIN;
    return static_cast<int16_t>(v);
}

// Stores line `line` (1..32) of a setup file into its field.
void store_setup_line(MenuSetup& s, int line, const char* text, char* comment, std::size_t size) {
    if (line == 1) {
        std::snprintf(comment, size, "%s", text);
        return;
    }
    const double real = pc::read_decimal(text);
    const int16_t whole = to_int16(text);
    switch (line) {
    case 2: s.menu_background = whole; break;
    case 3: s.longitude = real; break;
    case 4: s.latitude = real; break;
    case 5: s.time_zone = whole; break;
    case 6: s.horizon_azimuth = real; break;
    case 7: s.zenith_angle = real; break;
    case 8: s.trails_on = whole; break;
    case 9: s.stars_on = whole; break;
    case 10: s.comets_on = whole; break;
    case 11: s.enlarged_stars = whole; break;
    case 12: case 13: case 14: s.magnitude_cutoff[line - 12] = real; break;
    case 15: s.body_on[0] = whole; break;
    case 16: s.body_on[10] = whole; break;
    case 26: s.map_ra_hours = whole; break;
    case 27: s.map_ra_minutes = whole; break;
    case 28: s.map_dec_degrees = whole; break;
    case 29: s.map_dec_minutes = whole; break;
    case 30: s.map_width_hours = whole; break;
    case 31: s.map_width_minutes = whole; break;
    case SETUP_SIGN_LINE:   // -1 south, 1 north; anything else says nothing
        if (whole == -1) s.map_dec_sign = '-';
        if (whole == 1) s.map_dec_sign = '+';
        break;
    default:
        if (line >= 17 && line <= 25) s.body_on[line - 16] = whole;
        break;
    }
}

[[noreturn]] void report_changed_format() {
    std::fprintf(stderr, "The MENU SAVE file has changed format sinced the last\n");
    std::fprintf(stderr, "release of TELURA.  You will need to delete the file\n");
    std::fprintf(stderr, "file  ( del %s )  and set \n", setup_file_path.c_str());
    std::fprintf(stderr, "up your defaults again.\n");
    std::fflush(stderr);
    exit_program(-1);
}

void build_setup_path() { setup_file_path = program_dir + setup.setup_name + ".mnu"; }

// The red message of a file that cannot be opened or written, three beeps, a key.
void report_open_error(const char* press_any_key) {
    pc::textcolor(RED);
    pc::gotoxy(4, 2);
    pc::cprintf("Error opening '%s' file", setup_file_path.c_str());
    pc::gotoxy(4, 4);
    pc::cprintf("%s", press_any_key);
    beep(3);
    wait_key();
}

// The file-name prompt: false when the user left with Esc.
bool name_prompt() {
    pc::gotoxy(20, 3);
    pc::cprintf("Name of Save File: <%-8s>", setup.setup_name);
    pc::gotoxy(40, 3);
    char name[9] = "";
    cursor_show(true);
    const int ended = edit_name(name, 8);
    cursor_show(false);
    pc::clrscr();
    if (ended == KEY_ESC) return false;
    if (ended == KEY_RETURN && name[0] > ' ') std::snprintf(setup.setup_name, sizeof setup.setup_name, "%s", name);
    return true;
}

// The file a save writes: a symbolic link is followed to the file it names,
// so that the link stays and its target gets the new settings.
std::string save_target(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        char link[4096];
        const ssize_t n = readlink(target.c_str(), link, sizeof link - 1);
        if (n <= 0) break;
        std::string next(link, static_cast<std::size_t>(n));
        const std::size_t slash = target.rfind('/');
        if (next[0] != '/' && slash != std::string::npos) next = target.substr(0, slash + 1) + next;
        target = next;
    }
    return target;
}

// The one temporary file of a save, beside its target. A save that was
// stopped before its rename leaves it behind; the next save removes it.
std::string temporary_of(const std::string& target) { return target + ".tmp"; }

int create_temporary(const std::string& temp) {
    unlink(temp.c_str());
    return open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// Whether the new file can be created beside the old one: makes and removes
// the temporary file, so that the old file is never touched by the check.
bool folder_writable(const std::string& path) {
    const std::string temp = temporary_of(save_target(path));
    const int fd = create_temporary(temp);
    if (fd < 0) return false;
    close(fd);
    unlink(temp.c_str());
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

void read_setup_line(std::FILE* file, char* destination, std::size_t size) {
    if (!read_text_line(file, destination, size)) report_changed_format();
}

int read_setup_lines(std::FILE* file, MenuSetup& s, char* comment, std::size_t size) {
    char line[SETUP_LINE_MAX + 1];
    for (int n = 1; n <= SETUP_SIGN_LINE; ++n) {
        if (!read_text_line(file, line, sizeof line)) return n - 1;
        store_setup_line(s, n, line, comment, size);
    }
    return SETUP_SIGN_LINE;
}

int write_setup_lines(std::FILE* file, const MenuSetup& s, const char* comment) {
    int bad = 0;
    auto whole = [&](int v) { bad |= std::fprintf(file, "%d\r\n", v) < 0; };
    auto real = [&](double v) { bad |= std::fprintf(file, "%1.3lf\r\n", v) < 0; };
    bad |= std::fprintf(file, "%s\r\n", comment) < 0;
    whole(s.menu_background);
    real(s.longitude);
    real(s.latitude);
    whole(s.time_zone);
    real(s.horizon_azimuth);
    real(s.zenith_angle);
    whole(s.trails_on);
    whole(s.stars_on);
    whole(s.comets_on);
    whole(s.enlarged_stars);
    for (double m : s.magnitude_cutoff) real(m);
    whole(s.body_on[0]);
    whole(s.body_on[10]);
    for (int i = 1; i <= 9; ++i) whole(s.body_on[i]);
    whole(s.map_ra_hours);
    whole(s.map_ra_minutes);
    whole(s.map_dec_degrees);
    whole(s.map_dec_minutes);
    whole(s.map_width_hours);
    whole(s.map_width_minutes);
    whole(s.map_dec_sign == '-' ? -1 : 1);
    return bad ? -1 : 0;
}

int write_setup_file(const std::string& path, const MenuSetup& s, const char* comment) {
    const std::string target = save_target(path);
    const std::string temp = temporary_of(target);
    const int fd = create_temporary(temp);
    if (fd < 0) return -1;
    // The new file gets the old one's permissions, or the usual ones of a new file.
    struct stat old;
    if (stat(target.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        unlink(temp.c_str());
        return -1;
    }
    bool ok = write_setup_lines(file, s, comment) == 0;
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fd) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok && std::rename(temp.c_str(), target.c_str()) == 0) return 0;
    unlink(temp.c_str());
    return -1;
}

void save_setup_file() {
    if (!name_prompt()) return;
    build_setup_path();
    if (!folder_writable(setup_file_path)) {
        report_open_error("      Press any Key ... ");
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
    if (write_setup_file(setup_file_path, setup, comment) != 0) {
        report_open_error("      Press any Key ... ");
        return;
    }
    pc::gotoxy(4, 2);
    pc::cprintf("Menu Setup Saved to file '%s'", setup_file_path.c_str());
    pc::gotoxy(4, 4);
    pc::cprintf("      Press any Key ... ");
    wait_key();
}

void restore_setup_file(bool quiet) {
    if (!quiet && !name_prompt()) return;
    build_setup_path();
    // Only a regular file is a setup file: a folder or a FIFO counts as missing.
    std::FILE* file = pc::open_regular_file(setup_file_path.c_str(), "r");
    if (!file) {
        if (!quiet) report_open_error("     Press any Key ... ");
        return;
    }
    char comment[COMMENT_SIZE] = "";
    char line[SETUP_LINE_MAX + 1];
    for (int n = 1; n <= SETUP_FILE_LINES; ++n) {
        read_setup_line(file, line, sizeof line);
        store_setup_line(setup, n, line, comment, sizeof comment);
    }
    // The sign of the map centre's declination, when the file has it.
    if (read_text_line(file, line, sizeof line))
        store_setup_line(setup, SETUP_SIGN_LINE, line, comment, sizeof comment);
    std::fclose(file);
    setup.update_mode = 0;
    if (quiet) return;
    pc::gotoxy(4, 2);
    pc::cprintf("Menu Setup Restored from file '%s'", setup_file_path.c_str());
    pc::gotoxy(4, 3);
    pc::cprintf("Comment: %.41s", comment);
    pc::gotoxy(4, 5);
    pc::cprintf("     Press any Key ... ");
    wait_key();
}
