// The field editors of the setup forms. Each reads keys with read_menu_key,
// echoes what it accepts at the cursor and returns the key that ended it.
#pragma once
#include <cstdint>
#include <string>

enum FieldKind { FIELD_INTEGER, FIELD_REAL, FIELD_YES_NO, FIELD_SIGN, FIELD_NAME, FIELD_COMMENT };

// One run of an editor without the console: `key` fills `echo` with what is
// written at the cursor ('\b' moves left) and returns 0 while the editor goes
// on, else the key that ended it; then `commits` tells whether `text` is stored.
struct FieldEntry {
    FieldEntry(FieldKind kind, int width) : kind(kind), width(width) {}
    int key(int k, std::string& echo);
    bool commits() const;
    int16_t integer() const;         // the text as a decimal integer (a lone sign gives 0)
    double real() const;
    FieldKind kind;
    int width;
    std::string text;   // what was typed ("Y"/"N" or the sign for the one-answer kinds)
    int ended_by = 0;
    bool started = false;
    bool has_point = false;
};

int edit_integer(int16_t& target, int width);
int edit_real(double& target, int width);
int edit_yes_no(int16_t& target);
int edit_sign(char& target);
int edit_name(char* target, int width);      // target holds width + 1 characters
int edit_comment(char* target, int width);   // as edit_name
