// Inside the platform layer, the browser build only: what the page around
// the program does for it (waits that let the browser run, downloads, the
// storage kept in the browser, the paper of the user's country).
#pragma once
#ifdef __EMSCRIPTEN__
#include <string>

namespace pc {

// Lets the browser run (draw, take input) for up to `ms` milliseconds, or
// until a key, a click or a motion of the pointer arrives; the program is
// suspended meanwhile (asyncify).
void page_wait(int ms);
// Waits for the browser's next animation frame (none come while the tab is
// hidden, so a running display then pauses).
void page_next_frame();
// Lets the browser run what is due (input, drawing) and comes straight back:
// for a program that works on without waiting.
void page_yield();
// The speaker: a square wave of `hz` through Web Audio, 0 silent. The
// browser lets it sound only after the first key or click on the page.
void page_tone(int hz);
// Hands the file at `path` to the browser as a download of its own name.
void page_download(const std::string& path);
// When `path` lies in a folder kept in the browser's storage (the setup
// files), copies the folders there; false with an errno value in `error`
// and the browser's words in `why` when the browser refuses (full, private
// mode). A file elsewhere needs no copy: true.
bool page_keep_stored(const std::string& path, int& error, std::string& why);
// Whether the browser released the locked pointer (Esc, or the page left)
// since the last call.
bool page_pointer_released();
// "letter" where the browser's language says a country of letter paper,
// else "a4".
std::string page_paper_name();

}  // namespace pc
#endif
