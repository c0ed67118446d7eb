// The program's own conventions over the text console: the cursor, centred
// text, waiting for a key or a mouse chord, the key tests and the beep.
#pragma once

void cursor_show(bool visible);
void center_text(int left, int right, const char* text, int row);
int center_column(int left, int right, int length);   // the column center_text writes at
int wait_key();                                       // a key, or a mouse chord 1..7
int read_menu_key();                                  // wait_key with chords 1, 2, 3 as Tab, Return, Esc
int menu_key_of(int code);                            // that translation alone
bool key_ready();
void flush_keys();
void beep(int count);
