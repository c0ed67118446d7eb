// The input script: one item a line, blank lines and # comments ignored.
// Every line is checked before the run starts, so a bad line is reported
// before anything has happened.
#include "platform/input_script.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <sstream>

#include "platform/clocks.h"
#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/film_encoder.h"
#include "platform/input.h"
#include "platform/mouse_model.h"
#include "platform/run_end.h"
#include "platform/screen_dump.h"
#include "platform/trace.h"

namespace pc {

namespace {

struct NamedKey { const char* name; int code; bool extended; };
const NamedKey NAMED_KEYS[] = {
    {"esc", 27, false}, {"enter", 13, false}, {"tab", 9, false}, {"bs", 8, false},
    {"up", 72, true},   {"down", 80, true},   {"left", 75, true}, {"right", 77, true},
    {"home", 71, true}, {"end", 79, true},    {"pgup", 73, true}, {"pgdn", 81, true},
    {"ins", 82, true},  {"del", 83, true},    {"f1", 59, true},   {"f2", 60, true},
    {"f3", 61, true},   {"f4", 62, true},     {"f5", 63, true},   {"f6", 64, true},
    {"f7", 65, true},   {"f8", 66, true},     {"f9", 67, true},   {"f10", 68, true},
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool parse_int(const std::string& s, long lo, long hi, int& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool parse_key(const std::string& word, std::vector<int>& keys, std::string& why) {
    std::string name = lower(word);
    for (const NamedKey& k : NAMED_KEYS)
        if (name == k.name) {
            if (k.extended) keys.push_back(0);
            keys.push_back(k.code);
            return true;
        }
    if (word.size() > 1 && word[0] == '#') {
        int code;
        if (!parse_int(word.substr(1), 0, 255, code)) {
            why = "bad key code \"" + word + "\" (#0 to #255)";
            return false;
        }
        keys.push_back(code);
        return true;
    }
    size_t pos = 0;
    int code = utf8_to_cp437(word, pos);
    if (code >= 33 && pos == word.size()) {
        keys.push_back(code);
        return true;
    }
    why = "unknown key \"" + word + "\"";
    return false;
}

bool parse_buttons(const std::string& word, bool chord, int& mask, std::string& why) {
    mask = 0;
    for (char c : word) {
        int bit = 0;
        switch (std::toupper(static_cast<unsigned char>(c))) {
            case 'L': bit = 1; break;
            case 'R': bit = 2; break;
            case 'C': bit = 4; break;
            default: break;
        }
        if (!bit || (mask & bit)) {
            mask = 0;
            break;
        }
        mask |= bit;
    }
    bool ok = mask && (chord ? word.size() >= 2 : word.size() == 1);
    if (!ok) why = std::string(chord ? "a chord is two or three of L, R and C" : "click L, R or C");
    return ok;
}

bool parse_line(const std::string& line, ScriptItem& item, std::string& why) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    auto arg_count = [&](size_t n) {
        if (args.size() == n) return true;
        why = "\"" + word + "\" takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return false;
    };
    std::string w = lower(word);
    if (w == "key") {
        item.kind = ScriptItem::KEYS;
        if (args.empty()) {
            why = "\"key\" needs at least one key";
            return false;
        }
        for (const std::string& a : args)
            if (!parse_key(a, item.keys, why)) return false;
        return true;
    }
    if (w == "type") {
        item.kind = ScriptItem::KEYS;
        size_t start = line.find_first_not_of(" \t");
        start += word.size();
        if (start < line.size()) ++start;            // the one separator after "type"
        std::string text = start < line.size() ? line.substr(start) : "";
        if (text.empty()) {
            why = "\"type\" needs text";
            return false;
        }
        for (size_t pos = 0; pos < text.size();) {
            int code = utf8_to_cp437(text, pos);
            if (code < 0) {
                why = "a character of the text has no PC code";
                return false;
            }
            item.keys.push_back(code);
        }
        return true;
    }
    if (w == "click" || w == "chord") {
        item.kind = ScriptItem::PRESS;
        return arg_count(1) && parse_buttons(args[0], w == "chord", item.a, why);
    }
    if (w == "at" || w == "move") {
        item.kind = w == "at" ? ScriptItem::AT : ScriptItem::MOVE;
        if (!arg_count(2)) return false;
        if (!parse_int(args[0], -100000, 100000, item.a) || !parse_int(args[1], -100000, 100000, item.b)) {
            why = "bad number";
            return false;
        }
        return true;
    }
    if (w == "frames") {
        item.kind = ScriptItem::FRAMES;
        if (!arg_count(1)) return false;
        if (!parse_int(args[0], 0, INT_MAX, item.a)) {
            why = "bad number of frames";
            return false;
        }
        return true;
    }
    if (w == "wait" || w == "break") {
        item.kind = w == "wait" ? ScriptItem::WAIT : ScriptItem::BREAK;
        return arg_count(0);
    }
    if (w == "dump") {
        item.kind = ScriptItem::DUMP;
        if (!arg_count(1)) return false;
        item.name = args[0];
        if (!valid_dump_name(item.name)) {
            why = "a dump name is a plain file name (letters, digits, _ - .)";
            return false;
        }
        return true;
    }
    if (w == "clock") {
        item.kind = ScriptItem::CLOCK;
        if (!arg_count(2) || !parse_clock_text(args[0] + " " + args[1], item.clock)) {
            why = "clock takes YYYY-MM-DD HH:MM:SS";
            return false;
        }
        return true;
    }
    if (w == "record") {
        item.kind = ScriptItem::RECORD;
        if (!arg_count(1)) return false;
        FilmKind kind;
        if (lower(args[0]) == "stop") return true;
        item.name = args[0];
        if (!film_kind_of(item.name, kind)) {
            why = std::string("record takes stop or a film's name ending in ") + FILM_ENDINGS;
            return false;
        }
        return true;
    }
    why = "unknown word \"" + word + "\"";
    return false;
}

}  // namespace

bool parse_script(const std::string& text, std::vector<ScriptItem>& items, std::string& why) {
    items.clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptItem item;
        item.line = number;
        std::string reason;
        if (!parse_line(line.substr(first), item, reason)) {
            why = "line " + std::to_string(number) + " cannot be read: \"" + line + "\" (" + reason + ")";
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}

void InputScript::frame_end() {
    if (frames_left_ > 0) --frames_left_;
}

void InputScript::advance(bool waits, bool ends_when_used_up) {
    if (waits) {
        frames_left_ = 0;
        waiting_for_wait_ = false;
    }
    if (frames_left_ > 0 || waiting_for_wait_) return;
    if (key_pending() || mouse_script_press_pending()) return;
    while (next_ < items_.size()) {
        const ScriptItem& item = items_[next_++];
        run(item);
        switch (item.kind) {
            case ScriptItem::DUMP:
            case ScriptItem::CLOCK:
            case ScriptItem::AT:
            case ScriptItem::RECORD:
                continue;
            case ScriptItem::PRESS:
                if (!mouse_installed()) continue;    // no driver: a click does nothing
                return;
            case ScriptItem::FRAMES:
                if (item.a == 0) continue;
                return;
            default:
                return;
        }
    }
    if (!ends_when_used_up) return;
    trace("script exhausted");
    host_stop(HostStop::ScriptExhausted, 3);
}

void InputScript::run(const ScriptItem& item) {
    switch (item.kind) {
        case ScriptItem::KEYS:
            for (int k : item.keys) push_key(k);
            break;
        case ScriptItem::PRESS:
            if (mouse_installed()) mouse_script_press(item.a);
            break;
        case ScriptItem::AT: mouse_place(item.a, item.b); break;
        case ScriptItem::MOVE: mouse_move_by(item.a, item.b); break;
        case ScriptItem::FRAMES: frames_left_ = item.a; break;
        case ScriptItem::WAIT: waiting_for_wait_ = true; break;
        case ScriptItem::CLOCK: freeze_wall_clock(item.clock); break;
        case ScriptItem::BREAK: request_break(); break;
        case ScriptItem::RECORD:
            if (!recorder_) break;
            if (item.name.empty()) recorder_->stop(monotonic_seconds());
            else recorder_->start(film_path_of(item.name, screens_folder()), monotonic_seconds());
            break;
        case ScriptItem::DUMP: {
            std::string why;
            if (!dump_screen(item.name, why)) {
                std::fprintf(stderr, "telura: %s\n", why.c_str());
                host_stop(HostStop::DumpFailed, 255);
            }
            break;
        }
    }
}

}  // namespace pc
