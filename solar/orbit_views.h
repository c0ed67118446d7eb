// What one frame of a Solar Orbits view draws: the scale label, the Sun, the
// planets and the comets moved from their last points to their new ones.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ephemeris/comet_record.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/symbols.h"

enum class OrbitView { Top, Edge };

constexpr int ORBIT_BODY_COUNT = 10;          // the Sun and Mercury .. Pluto
struct OrbitPoint { int16_t x, y; };          // (-1, -1): not drawn yet
using OrbitPoints = OrbitPoint[ORBIT_BODY_COUNT];

// clear_graphics, and every body's and comet's (of the list) last point forgotten.
void clear_orbit_view(OrbitPoints& points, CometRecord* comets);
// "%3d AU" into text (at least 8 bytes), and drawn in the top-left corner.
void format_scale_label(int16_t scale, char* text, size_t size);
void draw_scale_label(int16_t scale);
// What one frame draws: the bodies whose body_on flag is 1, the comets when
// comets_on, at the day number, to the scale in AU, in the style (its trails
// and symbol set).
struct OrbitFrame {
    const Ephemeris* ephemeris = nullptr;   // what places the bodies and comets
    const int16_t* body_on = nullptr;
    int16_t comets_on = 1;
    CometRecord* comets = nullptr;          // the catalogue's comet list
    DayNumber day_number = 0;
    int16_t scale = 1;
    SymbolStyle style;
};
// The Sun, the planets and the comets of the frame: each erased (trails off)
// or left standing (trails on) at its last point and drawn at its new one,
// which is stored.
void draw_orbit_objects(OrbitView view, OrbitPoints& points, const OrbitFrame& frame);
