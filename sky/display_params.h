// What every graphic display is handed of the program's settings and state,
// and what pick mode and find are handed of a display.
#pragma once
#include <cstdint>

#include "catalogue/catalogue.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"
#include "sky/display_hooks.h"
#include "sky/graphics_layer.h"
#include "sky/symbols.h"
#include "timecal/civil_zone.h"

struct DisplayParams {
    const Ephemeris* ephemeris = nullptr;   // what places every object
    const Catalogue* catalogue = nullptr;   // the stars and comets drawn
    const int16_t* body_on = nullptr;       // 11 flags by BodyId
    double longitude = 0, latitude = 0;
    CivilZone zone;                         // the observer's civil time
    CivilTime time{};                       // the displayed moment in GMT, the display's copy
    int16_t trails_on = 0;                  // initial setting; the display toggles its own copy
    int16_t update_mode = 0, update_rate = 1;
    int16_t stars_on = 1, comets_on = 1;
    int16_t symbol_set = 0;
    int16_t printer_passes = 1;
    const DisplayHooks* hooks = nullptr;    // pick mode and find; none: their keys do nothing
    GraphicsContext* graphics = nullptr;    // the program's screen: the grey ramp of its choice,
                                            //   the star colour memo; none: neither
};

// The display's ephemeris, catalogue, observer, bodies, stars, comets and
// printer passes; the caller adds its view, moment and style.
PickContext pick_context_of(const DisplayParams& params);
// The symbol set and the screen's star colours; the caller adds the rest.
SymbolStyle symbol_style_of(const DisplayParams& params);
