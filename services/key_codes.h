// The codes the keyboard gives as the program reads them: plain keys as
// their character code; an extended key as 0 followed by its scan code.
#pragma once

constexpr int KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_RETURN = 13, KEY_ESC = 27;
constexpr int KEY_CTRL_C = 3;

// Scan codes of extended keys, read after the 0.
constexpr int KEY_UP = 72, KEY_LEFT = 75, KEY_RIGHT = 77, KEY_DOWN = 80;
