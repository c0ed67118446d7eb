/*
 * Lets the user type one value into a form field and stores it only if the entry was properly
 * finished. Each edit function builds a FieldEntry, and run_entry feeds it keys and prints the
 * echo it returns until a key ends it. The entry itself never touches the console or the target;
 * when commits says no, the target keeps its old value. The ending key goes back to the caller.
 */
#include "menus/field_editors.h"

#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/decimal_numbers.h"
#include "services/console_services.h"
#include "services/key_codes.h"

namespace {


bool one_answer(FieldKind kind) { return kind == FIELD_YES_NO || kind == FIELD_SIGN; }

// Whether `k` may be the next character of the text typed so far.
bool accepts(const FieldEntry& e, int k) {
    const int n = static_cast<int>(e.text.size());
    switch (e.kind) {
    case FIELD_INTEGER:
        if (n >= e.width) return false;
        // A sign is allowed only as the first character, and it counts towards the width.
        return (k >= '0' && k <= '9') || ((k == '+' || k == '-') && n == 0);
    case FIELD_REAL:
        if (n >= e.width) return false;
        return (k >= '0' && k <= '9') || ((k == '+' || k == '-') && n == 0) ||
               (k == '.' && !e.has_point);
    case FIELD_YES_NO:
        return n == 0 && (k == 'Y' || k == 'y' || k == 'N' || k == 'n');
    case FIELD_SIGN:
        return n == 0 && (k == '+' || k == '-');
    case FIELD_NAME:
        // ASCII '0' to 'z', which shuts out the space; a comment starts at 32 and so allows it.
        return n < e.width && k >= 48 && k <= 122;
    case FIELD_COMMENT:
        return n < e.width && k >= 32 && k <= 122;
    }
    return false;
}

}  // namespace

int FieldEntry::key(int k, std::string& echo) {
    echo.clear();
    // Tab cannot leave a half-typed number or name: it ends an entry only while that is empty or
    // takes a single answer.
    if (k == KEY_RETURN || k == KEY_ESC || (k == KEY_TAB && (text.empty() || one_answer(kind)))) {
        ended_by = k;
        return k;
    }
    if (k == KEY_BACKSPACE) {
        if (text.empty()) return 0;
        if (kind == FIELD_YES_NO) {
            echo = "\b\b\b   \b\b\b";
            text.clear();
        } else {
            echo = "\b \b";
            // Erasing the point allows another one to be typed.
            if (text.back() == '.') has_point = false;
            text.pop_back();
        }
        return 0;
    }
    if (!accepts(*this, k)) return 0;
    const int shown = kind == FIELD_YES_NO ? 3 : width;
    // The old value stays visible until the first accepted key, which blanks the field and moves
    // the cursor back to its start.
    if (!started) {
        started = true;
        echo.append(shown, ' ');
        echo.append(shown, '\b');
    }
    if (kind == FIELD_YES_NO) {
        const bool yes = k == 'Y' || k == 'y';
        // "No " is padded to three columns so that backspace can wipe either answer alike.
        echo += yes ? "Yes" : "No ";
        text = yes ? "Y" : "N";
    } else {
        echo += static_cast<char>(k);
        text += static_cast<char>(k);
        if (k == '.') has_point = true;
    }
    return 0;
}

bool FieldEntry::commits() const {
    switch (kind) {
    case FIELD_INTEGER:
    case FIELD_REAL:
        return (ended_by == KEY_RETURN || ended_by == KEY_ESC) && !text.empty();
    case FIELD_YES_NO:
    case FIELD_SIGN:
        return !text.empty();
    case FIELD_NAME:
    case FIELD_COMMENT:
        // Return on an empty name or comment stores the empty text and so clears it; Escape on an
        // empty one keeps the old text.
        return ended_by == KEY_RETURN || (ended_by == KEY_ESC && !text.empty());
    }
    return false;
}

int16_t FieldEntry::integer() const { return pc::decimal_int16(text.c_str()); }

double FieldEntry::real() const { return pc::decimal_real(text.c_str()); }

namespace {

// Runs the entry at the console cursor until a key ends it.
int run_entry(FieldEntry& entry) {
    std::string echo;
    for (;;) {
        const int ended = entry.key(read_menu_key(), echo);
        for (char c : echo) pc::putch(static_cast<unsigned char>(c));
        if (ended) return ended;
    }
}

}  // namespace

int edit_integer(int16_t& target, int width) {
    FieldEntry e(FIELD_INTEGER, width);
    const int ended = run_entry(e);
    if (e.commits()) target = e.integer();
    return ended;
}

int edit_real(double& target, int width) {
    FieldEntry e(FIELD_REAL, width);
    const int ended = run_entry(e);
    if (e.commits()) target = e.real();
    return ended;
}

int edit_yes_no(int16_t& target) {
    FieldEntry e(FIELD_YES_NO, 3);
    const int ended = run_entry(e);
    if (e.commits()) target = e.text == "Y" ? 1 : 0;
    return ended;
}

int edit_sign(char& target) {
    FieldEntry e(FIELD_SIGN, 1);
    const int ended = run_entry(e);
    if (e.commits()) target = e.text[0];
    return ended;
}

namespace {

int edit_text(FieldKind kind, char* target, int width) {
    FieldEntry e(kind, width);
    const int ended = run_entry(e);
    // Copies the terminator too. accepts stops at width characters, so width + 1 are enough.
    if (e.commits()) std::memcpy(target, e.text.c_str(), e.text.size() + 1);
    return ended;
}

}  // namespace

int edit_name(char* target, int width) { return edit_text(FIELD_NAME, target, width); }
int edit_comment(char* target, int width) { return edit_text(FIELD_COMMENT, target, width); }
