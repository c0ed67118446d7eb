#include "sky/display_params.h"

PickContext pick_context_of(const DisplayParams& params) {
    PickContext context;
    context.ephemeris = params.ephemeris;
    context.catalogue = params.catalogue;
    context.latitude = params.latitude;
    context.longitude = params.longitude;
    context.body_on = params.body_on;
    context.stars_on = params.stars_on;
    context.comets_on = params.comets_on;
    context.printer_passes = params.printer_passes;
    return context;
}

SymbolStyle symbol_style_of(const DisplayParams& params) {
    SymbolStyle style;
    style.symbol_set = params.symbol_set;
    if (params.graphics) {
        style.grey_ramp = grey_ramp_chosen(params.graphics->choice);
        style.star_colours = &params.graphics->star_colour;
    }
    return style;
}
