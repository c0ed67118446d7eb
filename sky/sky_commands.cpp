#include "sky/sky_commands.h"

#include "sky/sky_display.h"

int sky_chord_code(int chord, int chord_direction) {
    return (chord == 5 || chord == 6) ? chord * chord_direction : chord;
}

SkyAction sky_action_of(int code, int16_t kind, bool pick_pending) {
    const bool map = kind == SKY_MAP;
    // Commands that work at any time.
    switch (code) {
        case 112: case 1: return SKY_PICK;
        case 27: case 3: return SKY_LEAVE;
        case 102: case 70: return SKY_FIND;
        case 115: return SKY_SIDEREAL;
        case 7: return map ? SKY_FLIP_CHORDS : SKY_NOTHING;
        default: break;
    }
    if (pick_pending) return SKY_NOTHING;
    switch (code) {
        case 43: case 4: return map ? SKY_ZOOM_IN : SKY_NOTHING;
        case 45: case 2: return map ? SKY_ZOOM_OUT : SKY_NOTHING;
        case 75: case 5: return kind == SKY_ZENITH ? SKY_NOTHING : SKY_VIEW_LEFT;
        case 77: case 6: return kind == SKY_ZENITH ? SKY_NOTHING : SKY_VIEW_RIGHT;
        case 72: case -5: return map ? SKY_PAN_UP : SKY_NOTHING;
        case 80: case -6: return map ? SKY_PAN_DOWN : SKY_NOTHING;
        case 109: return map ? SKY_FULL_MAP : SKY_NOTHING;
        case 116: case 84: return SKY_TRAILS;
        case 108: case 76: return SKY_PRINT;
        default: return SKY_NOTHING;
    }
}

double turn_horizon(double view_azimuth, int step) {
    double d = view_azimuth + 45.0 * step;
    if (d < 0.0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    return d;
}
