#include "menus/field_editors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int BS = 8, TAB = 9, RET = 13, ESC = 27;

struct Outcome {
    int ended = 0;        // key that ended the editor, 0 when it is still running
    bool commits = false;
    std::string text;
    std::string echo;     // everything written at the cursor
};

Outcome feed(FieldKind kind, int width, const std::vector<int>& keys) {
    FieldEntry e(kind, width);
    Outcome o;
    std::string echo;
    for (int k : keys) {
        o.ended = e.key(k, echo);
        o.echo += echo;
        if (o.ended) break;
    }
    o.commits = o.ended && e.commits();
    o.text = e.text;
    return o;
}

std::vector<int> keys(const std::string& typed, std::initializer_list<int> tail = {}) {
    std::vector<int> v(typed.begin(), typed.end());
    v.insert(v.end(), tail);
    return v;
}

struct Case {
    const char* name;
    FieldKind kind;
    int width;
    std::vector<int> keys;
    int ended;
    bool commits;
    const char* text;
};

TEST(FieldEditors, AcceptingEndingAndCommitting) {
    const Case cases[] = {
        {"lone minus commits", FIELD_INTEGER, 3, keys("-", {RET}), RET, true, "-"},
        {"sign only first", FIELD_INTEGER, 3, keys("1-2+", {RET}), RET, true, "12"},
        {"width limits digits", FIELD_INTEGER, 2, keys("123", {ESC}), ESC, true, "12"},
        {"letters ignored", FIELD_INTEGER, 3, keys("a4.", {RET}), RET, true, "4"},
        {"tab after typing ignored", FIELD_INTEGER, 2, keys("12", {TAB, RET}), RET, true, "12"},
        {"tab untouched ends", FIELD_INTEGER, 2, {TAB}, TAB, false, ""},
        {"esc untouched keeps", FIELD_INTEGER, 2, {ESC}, ESC, false, ""},
        {"return untouched keeps", FIELD_REAL, 6, {RET}, RET, false, ""},
        {"second point ignored", FIELD_REAL, 6, keys("1.2.3", {RET}), RET, true, "1.23"},
        {"erased point accepted again", FIELD_REAL, 6, keys("1.", {BS, '2', '.', '5', RET}), RET, true, "12.5"},
        {"real width", FIELD_REAL, 4, keys("-12.75", {RET}), RET, true, "-12."},
        {"yes", FIELD_YES_NO, 3, keys("y", {TAB}), TAB, true, "Y"},
        {"one answer until backspace", FIELD_YES_NO, 3, keys("Yn", {RET}), RET, true, "Y"},
        {"answer changed", FIELD_YES_NO, 3, keys("y", {BS, 'N', ESC}), ESC, true, "N"},
        {"answer erased", FIELD_YES_NO, 3, keys("n", {BS, TAB}), TAB, false, ""},
        {"sign", FIELD_SIGN, 1, keys("x-+", {TAB}), TAB, true, "-"},
        {"name refuses path characters", FIELD_NAME, 8, keys("../a b/c.d", {RET}), RET, true, "abcd"},
        {"name width", FIELD_NAME, 8, keys("abcdefghij", {RET}), RET, true, "abcdefgh"},
        {"name empty return commits", FIELD_NAME, 8, {RET}, RET, true, ""},
        {"name empty esc keeps", FIELD_NAME, 8, {ESC}, ESC, false, ""},
        {"name esc commits typed", FIELD_NAME, 8, keys("sky", {ESC}), ESC, true, "sky"},
        {"name tab after typing ignored", FIELD_NAME, 8, keys("sky", {TAB, RET}), RET, true, "sky"},
        {"comment spaces, not braces", FIELD_COMMENT, 40, keys("my {sky}~", {RET}), RET, true, "my sky"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = feed(c.kind, c.width, c.keys);
        EXPECT_EQ(o.ended, c.ended);
        EXPECT_EQ(o.commits, c.commits);
        EXPECT_EQ(o.text, c.text);
    }
}

TEST(FieldEditors, ConversionOfTheTypedText) {
    FieldEntry sign(FIELD_INTEGER, 3);
    sign.text = "-";
    EXPECT_EQ(sign.integer(), 0);
    FieldEntry neg(FIELD_INTEGER, 3);
    neg.text = "-12";
    EXPECT_EQ(neg.integer(), -12);
    FieldEntry real(FIELD_REAL, 6);
    real.text = "-.5";
    EXPECT_DOUBLE_EQ(real.real(), -0.5);
    real.text = "+";
    EXPECT_DOUBLE_EQ(real.real(), 0.0);
}

TEST(FieldEditors, EchoKeepsOldValueUntilTypingStarts) {
    // The first character blanks the whole field, then the characters follow.
    EXPECT_EQ(feed(FIELD_INTEGER, 3, keys("12", {BS, RET})).echo, "   \b\b\b12\b \b");
    EXPECT_EQ(feed(FIELD_INTEGER, 3, {TAB}).echo, "");
    EXPECT_EQ(feed(FIELD_YES_NO, 3, keys("y", {BS, 'n', RET})).echo,
              "   \b\b\bYes\b\b\b   \b\b\bNo ");
    EXPECT_EQ(feed(FIELD_SIGN, 1, keys("-", {BS, '+', RET})).echo, " \b-\b \b+");
    // Backspace with nothing typed writes nothing.
    EXPECT_EQ(feed(FIELD_NAME, 8, {BS, BS, RET}).echo, "");
}

}  // namespace
