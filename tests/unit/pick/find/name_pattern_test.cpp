// Wild-card matching of names.
#include <gtest/gtest.h>

#include <string>

#include "pick/name_pattern.h"

namespace {

TEST(MatchPattern, WildCardsAnchoringAndCase) {
    struct Case { const char* text; const char* pattern; bool match; };
    const Case cases[] = {
        {"abc123", "*12?", true},        // the example the entry box shows
        {"saturn", "sat*", true},
        {"moon", "?o?n", true},
        {"moon", "moon", true},
        {"Moon", "moon", false},         // the comparison itself keeps the case
        {"moon", "moo", false},          // the whole text must match
        {"moon", "oon", false},
        {"moon", "moon?", false},        // "?" needs a character
        {"moon", "moon*", true},         // "*" also matches nothing
        {"moon", "*", true},
        {"", "*", true},
        {"", "", true},
        {"moon", "", false},
        {"", "?", false},
        {"halley", "h*y", true},
        {"halley", "h*l*y", true},
        {"halley", "h*x*y", false},
        {"aaab", "*ab", true},           // the rest is tried at each later position
        {"aba", "*ab*ab", false},
        {"abab", "*ab*ab", true},
        {"ababab", "*ab*ab", true},
        {"a", "a**", true},
        {"a", "**a**", true},
        {"ab", "a*?", true},
        {"a", "a*?", false},
        {"m 31", "m*31", true},
        {"m 31", "m31", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match_pattern(c.text, c.pattern), c.match)
            << "\"" << c.text << "\" against \"" << c.pattern << "\"";
}

TEST(MatchPattern, NullAndLongTextsAreSafe) {
    EXPECT_FALSE(match_pattern(nullptr, "*"));
    EXPECT_FALSE(match_pattern("moon", nullptr));
    // A long text with many stars: answered without running away.
    const std::string text(100000, 'a');
    EXPECT_TRUE(match_pattern(text.c_str(), "*a*a*a*a*"));
    EXPECT_FALSE(match_pattern(text.c_str(), "*a*a*a*b"));
    EXPECT_TRUE(match_pattern((text + "b").c_str(), "*a?*b"));
}

}  // namespace
