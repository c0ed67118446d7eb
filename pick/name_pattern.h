// Wild-card name patterns: "*" any run of characters, "?" one character,
// anything else itself (case-sensitive); the whole text must match.
#pragma once

constexpr int PATTERN_MAX = 10;   // characters a typed pattern may hold

bool match_pattern(const char* text, const char* pattern);
