#include "services/key_codes.h"
#include "solar/orbit_commands.h"

OrbitCommand orbit_command_of(int code, bool top_view) {
    switch (code) {
        case KEY_ESC:
        case 3: return OrbitCommand::Leave;             // Esc, left and right buttons
        case 't':
        case 'T':
        case 4: return OrbitCommand::ToggleTrails;      // centre button
        case '+':
        case 5: return OrbitCommand::ZoomIn;            // left and centre
        case '-':
        case 6: return OrbitCommand::ZoomOut;           // right and centre
        case '*': return OrbitCommand::ZoomOutTen;
        case 'r':
        case 'R':
        case 7: return OrbitCommand::ResetScale;        // all three buttons
        case 'l':
        case 'L': return OrbitCommand::Print;
        case 'p':
        case 'P': return top_view ? OrbitCommand::Pick : OrbitCommand::Pause;
        case 1: return top_view ? OrbitCommand::Pick : OrbitCommand::Draw;   // left button
        default: return OrbitCommand::Draw;
    }
}

bool zoom_orbit_scale(int16_t& scale, OrbitCommand command) {
    switch (command) {
        case OrbitCommand::ZoomIn:
            if (scale <= 1) return false;
            scale = static_cast<int16_t>(scale - 1);
            return true;
        case OrbitCommand::ZoomOut:
        case OrbitCommand::ZoomOutTen:
            // The limit is tested before adding, so "*" can carry the scale past it.
            if (scale >= MAX_ORBIT_SCALE) return false;
            scale = static_cast<int16_t>(scale + (command == OrbitCommand::ZoomOut ? 1 : 10));
            return true;
        default: return false;
    }
}
