#include "sky/sky_commands.h"

#include "services/key_codes.h"

int sky_chord_code(int chord, int chord_direction) {
    return (chord == 5 || chord == 6) ? chord * chord_direction : chord;
}

SkyAction sky_action_of(int code, int16_t kind, bool pick_pending) {
    const bool map = kind == SKY_MAP;
    // Commands that work at any time.
    switch (code) {
        case 'p': case 1: return SKY_PICK;
        case KEY_ESC: case 3: return SKY_LEAVE;
        case 'f': case 'F': return SKY_FIND;
        case 's': return SKY_SIDEREAL;
        case 7: return map ? SKY_FLIP_CHORDS : SKY_NOTHING;
        default: break;
    }
    if (pick_pending) return SKY_NOTHING;
    switch (code) {
        case '+': case 4: return map ? SKY_ZOOM_IN : SKY_NOTHING;
        case '-': case 2: return map ? SKY_ZOOM_OUT : SKY_NOTHING;
        case KEY_LEFT: case 5: return kind == SKY_ZENITH ? SKY_NOTHING : SKY_VIEW_LEFT;
        case KEY_RIGHT: case 6: return kind == SKY_ZENITH ? SKY_NOTHING : SKY_VIEW_RIGHT;
        case KEY_UP: case -5: return map ? SKY_PAN_UP : SKY_NOTHING;
        case KEY_DOWN: case -6: return map ? SKY_PAN_DOWN : SKY_NOTHING;
        case 'm': return map ? SKY_FULL_MAP : SKY_NOTHING;
        case 't': case 'T': return SKY_TRAILS;
        case 'l': case 'L': return SKY_PRINT;
        default: return SKY_NOTHING;
    }
}

double turn_horizon(double view_azimuth, int step) {
    double d = view_azimuth + 45.0 * step;
    if (d < 0.0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    return d;
}
