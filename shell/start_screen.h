// The start-up screen: star field, title, gliding disc, version and the
// hardware report, shown on the open graphics screen while the data load.
#pragma once

extern const char* const VERSION_TEXT;

void show_start_screen(bool quick_start);     // quick start skips the final pause
void scatter_stars(int count);                // `count` random stars
