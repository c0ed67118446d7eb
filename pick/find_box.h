// The framed message and entry box of find, top left on the sky display.
#pragma once
#include <cstddef>

#include "pick/info_panel.h"

// Any text may be null. mode 0: show and return (the box stays until
// close_find_box); 1: wait for a key and store it as answer[0] (0 for an
// extended key, whose scan code is dropped); above 1: a text entry of at most
// `mode` characters and never more than answer_size - 1, stored NUL-ended in
// small letters; Esc ends it with an empty answer.
// The box is the caller's panel.
void show_find_box(InfoPanel& box, const char* text1, const char* text2, const char* text3,
                   int mode, char* answer, size_t answer_size);
void close_find_box(InfoPanel& box);
int ask_is_this_it(const char* text);   // 1 yes, 0 no, -2 give up
