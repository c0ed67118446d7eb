// Pick mode and find as the displays reach them. The sky and solar system
// displays sit below pick mode, so they call it through these hooks, which
// the program hands to every display it runs; a hook left empty makes its
// key do nothing.
#pragma once
#include <cstdint>
#include <functional>

#include "catalogue/catalogue.h"
#include "ephemeris/displayed_moment.h"
#include "ephemeris/ephemeris.h"
#include "sky/projections.h"

enum PickView : int16_t { PICK_HORIZON = 0, PICK_ZENITH = 1, PICK_SKY_MAP = 2, PICK_ORBIT_TOP = 3 };

// What the calling display hands over. Pick mode changes none of it; find
// may change the view (its direction, zenith angle or window) and says so.
struct PickContext {
    const Ephemeris* ephemeris = nullptr;   // the display's own
    const Catalogue* catalogue = nullptr;   // the stars and comets searched
    int16_t view = PICK_HORIZON;
    SkyView sky;                          // of the sky displays
    double latitude = 0, longitude = 0;
    DisplayedMoment moment{};             // the moment shown: its day_number and gmt_hours
    const int16_t* body_on = nullptr;     // 11 flags by BodyId
    int16_t stars_on = 1, comets_on = 1;
    SymbolStyle style;                    // enlarged stars, symbol set, third magnitude cutoff
    int16_t orbit_scale = 0;              // of the Solar Orbits top view
    int16_t printer_passes = 1;
};

// The catalogue a context hands over, or `none` (the caller's empty one) when
// it hands none.
inline const Catalogue& catalogue_of(const PickContext& context, const Catalogue& none) {
    return context.catalogue ? *context.catalogue : none;
}

// The program's pick mode and find, with what they keep between uses (the
// pick cursor) bound in.
struct DisplayHooks {
    std::function<void(const PickContext& context)> pick_mode;
    // The find dialog of the sky displays (view 0 Horizon, 1 Zenith, 2 Sky
    // Map): 0 nothing chosen, 1 the cursor placed, 2 the view changed too.
    std::function<int16_t(PickContext& context)> find_object;
};
