// What a key or mouse chord does on a sky display. Keys arrive as their
// codes (an arrow as 0, then its scan code); chords as 1..7, where chords 5
// and 6 are first multiplied by the chord direction (-5, -6: up and down).
#pragma once
#include <cstdint>

// The sky displays, by the key of the main menu less one.
enum SkyDisplayKind : int16_t { SKY_HORIZON = 0, SKY_ZENITH = 1, SKY_MAP = 2 };

enum SkyAction : int16_t {
    SKY_NOTHING, SKY_PICK, SKY_LEAVE, SKY_ZOOM_IN, SKY_ZOOM_OUT, SKY_VIEW_LEFT, SKY_VIEW_RIGHT,
    SKY_PAN_UP, SKY_PAN_DOWN, SKY_FLIP_CHORDS, SKY_FULL_MAP, SKY_TRAILS, SKY_PRINT, SKY_FIND,
    SKY_SIDEREAL
};

int sky_chord_code(int chord, int chord_direction);
SkyAction sky_action_of(int code, int16_t kind, bool pick_pending);   // kind: SkyDisplayKind
double turn_horizon(double view_azimuth, int step);                   // step -1 or +1: 45 degrees
