#include "pick/name_pattern.h"

// Left to right with one remembered "*": when a later character fails, the
// last "*" takes one more character of the text and the rest is tried again
// from there. This is the same answer as trying every starting position for
// the rest of the pattern, without recursion and in time text x pattern.
bool match_pattern(const char* text, const char* pattern) {
    if (!text || !pattern) return false;
    const char* star = nullptr;        // the pattern just after the last "*"
    const char* star_text = nullptr;   // where the rest was last tried in the text
    while (*text) {
        if (*pattern == '*') {
            star = ++pattern;
            if (!*star) return true;   // a final "*" takes whatever is left
            star_text = text;
        } else if (*pattern && (*pattern == '?' || *pattern == *text)) {
            ++pattern;
            ++text;
        } else if (star) {
            pattern = star;
            text = ++star_text;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return !*pattern;
}
