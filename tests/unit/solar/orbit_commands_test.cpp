// The commands of the two Solar Orbits views and the zoom limits.
#include <gtest/gtest.h>

#include "solar/orbit_commands.h"

namespace {

using C = OrbitCommand;

TEST(OrbitCommands, KeysAndChordsOfBothViews) {
    struct Case { int code; C top, edge; };
    // The views differ in two places: 'p' picks on the top view but pauses the edge view, and
    // chord 1 does nothing special on the edge view. Letters work in both cases. Codes without a
    // command, 0 included, fall through to Draw, and '=' does not stand in for '+'.
    const Case cases[] = {
        {27, C::Leave, C::Leave},        {3, C::Leave, C::Leave},
        {'t', C::ToggleTrails, C::ToggleTrails}, {'T', C::ToggleTrails, C::ToggleTrails},
        {4, C::ToggleTrails, C::ToggleTrails},
        {'+', C::ZoomIn, C::ZoomIn},     {5, C::ZoomIn, C::ZoomIn},
        {'-', C::ZoomOut, C::ZoomOut},   {6, C::ZoomOut, C::ZoomOut},
        {'*', C::ZoomOutTen, C::ZoomOutTen},
        {'r', C::ResetScale, C::ResetScale}, {'R', C::ResetScale, C::ResetScale},
        {7, C::ResetScale, C::ResetScale},
        {'l', C::Print, C::Print},       {'L', C::Print, C::Print},
        {'p', C::Pick, C::Pause},        {'P', C::Pick, C::Pause},
        {1, C::Pick, C::Draw},           // the left button picks on the top view only
        {2, C::Draw, C::Draw},           {0, C::Draw, C::Draw},
        {'x', C::Draw, C::Draw},         {13, C::Draw, C::Draw},
        {'=', C::Draw, C::Draw},         {'/', C::Draw, C::Draw},
    };
    for (const Case& c : cases) {
        // The second argument is true for the top view and false for the edge view.
        EXPECT_EQ(orbit_command_of(c.code, true), c.top) << "code " << c.code;
        EXPECT_EQ(orbit_command_of(c.code, false), c.edge) << "code " << c.code;
    }
}

TEST(OrbitCommands, ZoomStepsAndLimits) {
    struct Case { int16_t scale; C command; int16_t after; bool changed; };
    // A limit stops only the direction that leads past it: 1505 refuses to zoom out but still
    // zooms in to 1504. As the test comes before the step, 1509 is the largest scale a step of ten
    // can reach. ResetScale and Draw leave the scale alone here.
    const Case cases[] = {
        {21, C::ZoomIn, 20, true},       {2, C::ZoomIn, 1, true},
        {1, C::ZoomIn, 1, false},        // no closer than one AU
        {21, C::ZoomOut, 22, true},      {1499, C::ZoomOut, 1500, true},
        {1500, C::ZoomOut, 1500, false},
        {21, C::ZoomOutTen, 31, true},   {1495, C::ZoomOutTen, 1505, true},
        {1499, C::ZoomOutTen, 1509, true},   // the limit is tested before adding
        {1500, C::ZoomOutTen, 1500, false},
        {1505, C::ZoomOut, 1505, false}, {1505, C::ZoomIn, 1504, true},
        {21, C::ResetScale, 21, false},  {21, C::Draw, 21, false},
    };
    for (const Case& c : cases) {
        // Works on a copy, because the function changes the scale in place and returns whether it
        // did.
        int16_t scale = c.scale;
        EXPECT_EQ(zoom_orbit_scale(scale, c.command), c.changed)
            << c.scale << " command " << static_cast<int>(c.command);
        EXPECT_EQ(scale, c.after) << c.scale << " command " << static_cast<int>(c.command);
    }
}

}  // namespace
