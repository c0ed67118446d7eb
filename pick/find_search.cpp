#include "pick/find_search.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "pick/find_box.h"
#include "pick/name_pattern.h"
#include "platform/console.h"
#include "services/console_services.h"
#include "services/key_codes.h"

const char* const FIND_NAMES[11] = {"Sun",    "Mercury", "Venus",  "Earth",   "Mars", "Jupiter",
                                    "Saturn", "Uranus",  "Neptune", "Pluto",  "Moon"};

namespace {

constexpr int16_t STAR_CODE = 11;
constexpr int BODY_EARTH_ID = 3;

// The text in small letters, cut to fit `size` bytes.
void lowered(const char* text, char* out, size_t size) {
    size_t i = 0;
    for (; text[i] && i + 1 < size; ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    out[i] = '\0';
}

bool name_matches(const char* name, const char* pattern) {
    char small[64];
    lowered(name, small, sizeof small);
    return match_pattern(small, pattern);
}

void show_searching(InfoPanel& box) {
    show_find_box(box, "Searching ...", "Press ESC to abort", nullptr, 0, nullptr, 0);
}

// Returns false when the search has to stop.
bool search_comets(const CometRecord* comets, const char* pattern, FindChoice& choice,
                   int (*confirm)(const char*)) {
    for (const CometRecord* c = comets; c; c = c->next) {
        if (!name_matches(c->comet_name, pattern)) continue;
        char text[48];
        std::snprintf(text, sizeof text, "Comet %s", c->comet_name);
        const int answer = confirm(text);
        if (answer == 1) {
            choice.code = c->comet_kind;
            choice.comet = c;
            return false;
        }
        if (answer == -2) return false;
    }
    return true;
}

bool search_bodies(const char* pattern, FindChoice& choice, int (*confirm)(const char*)) {
    for (int16_t body = 0; body <= 10; ++body) {
        if (body == BODY_EARTH_ID || !name_matches(FIND_NAMES[body], pattern)) continue;
        const int answer = confirm(FIND_NAMES[body]);
        if (answer == 1) {
            choice.code = body;
            return false;
        }
        if (answer == -2) return false;
    }
    return true;
}

// The search box is up while the file is read, and down while an offer is made.
void search_stars(const std::string& star_path, const char* pattern, FindChoice& choice,
                  int (*confirm)(const char*), InfoPanel& box) {
    StarFileReader file(star_path.c_str());
    char last_name[sizeof choice.star.name] = "";
    char last_constellation[sizeof choice.star.constellation] = "";
    bool offered = false;
    StarRecordBytes bytes;
    while (file.next(bytes)) {
        if (key_ready()) {
            int key = pc::getch();
            if (key == 0) pc::getch();   // an extended key: drop its scan code
            if (key == KEY_ESC) {
                choice.code = -2;
                break;
            }
        }
        StarFileRecord record;
        decode_star_record(bytes, record);
        if (!name_matches(record.name, pattern)) continue;
        if (offered && std::strcmp(record.name, last_name) == 0 &&
            std::strcmp(record.constellation, last_constellation) == 0)
            continue;
        offered = true;
        std::strcpy(last_name, record.name);
        std::strcpy(last_constellation, record.constellation);
        char text[64];
        std::snprintf(text, sizeof text, "%s in %s", record.name, record.constellation);
        close_find_box(box);
        const int answer = confirm(text);
        if (answer == 1) {
            choice.code = STAR_CODE;
            choice.record_number = file.number();
            choice.star = record;
            break;
        }
        if (answer == -2) {
            choice.code = -2;
            break;
        }
        show_searching(box);
    }
}

}  // namespace

void search_matches(const Catalogue& catalogue, const char* pattern, FindChoice& choice,
                    int (*confirm)(const char*)) {
    choice = FindChoice{};
    bool going = search_comets(catalogue.comet_list, pattern, choice, confirm);
    if (going && choice.code == -1) going = search_bodies(pattern, choice, confirm);
    if (choice.code != -1) return;
    InfoPanel box;
    show_searching(box);
    if (going) search_stars(catalogue.star_file_path, pattern, choice, confirm, box);
    close_find_box(box);
}
