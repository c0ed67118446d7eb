// What keys and mouse chords do on each sky display.
#include <gtest/gtest.h>

#include "sky/sky_commands.h"
#include "sky/sky_display.h"

namespace {

TEST(SkyCommands, ChordDirectionTurnsSideChordsIntoUpAndDown) {
    // Chords 5 and 6 take the sign of the direction, while the others keep their code: 5 with -1
    // becomes -5, but 4 with -1 stays 4. The next test maps -5 and -6 to panning, and 5 and 6 to
    // turning the view sideways.
    const int cases[][3] = {  // chord, direction, code
        {5, 1, 5}, {6, 1, 6}, {5, -1, -5}, {6, -1, -6},
        {1, -1, 1}, {3, -1, 3}, {4, -1, 4}, {7, -1, 7}, {0, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(sky_chord_code(c[0], c[1]), c[2]) << "chord " << c[0] << " dir " << c[1];
}

TEST(SkyCommands, ActionsByDisplayAndPickPending) {
    constexpr SkyAction N = SKY_NOTHING;
    // Keys and mouse chords share one code. Arrow scan codes equal capital letters, so case
    // matters for some commands: 'm' asks for the full map but "M" is the right arrow, and 'p'
    // picks but "P" is the down arrow.
    struct Case {
        int code;
        SkyAction horizon, zenith, map, map_pending;
    } cases[] = {
        {'p', SKY_PICK, SKY_PICK, SKY_PICK, SKY_PICK},
        {1, SKY_PICK, SKY_PICK, SKY_PICK, SKY_PICK},
        {27, SKY_LEAVE, SKY_LEAVE, SKY_LEAVE, SKY_LEAVE},
        {3, SKY_LEAVE, SKY_LEAVE, SKY_LEAVE, SKY_LEAVE},
        {'+', N, N, SKY_ZOOM_IN, N},
        {4, N, N, SKY_ZOOM_IN, N},
        {'-', N, N, SKY_ZOOM_OUT, N},
        {2, N, N, SKY_ZOOM_OUT, N},
        {75, SKY_VIEW_LEFT, N, SKY_VIEW_LEFT, N},    // left arrow and "K"
        {5, SKY_VIEW_LEFT, N, SKY_VIEW_LEFT, N},
        {77, SKY_VIEW_RIGHT, N, SKY_VIEW_RIGHT, N},  // right arrow and "M"
        {6, SKY_VIEW_RIGHT, N, SKY_VIEW_RIGHT, N},
        {72, N, N, SKY_PAN_UP, N},                   // up arrow and "H"
        {-5, N, N, SKY_PAN_UP, N},
        {80, N, N, SKY_PAN_DOWN, N},                 // down arrow and "P"
        {-6, N, N, SKY_PAN_DOWN, N},
        {7, N, N, SKY_FLIP_CHORDS, SKY_FLIP_CHORDS},
        {'m', N, N, SKY_FULL_MAP, N},
        {'t', SKY_TRAILS, SKY_TRAILS, SKY_TRAILS, N},
        {'T', SKY_TRAILS, SKY_TRAILS, SKY_TRAILS, N},
        {'l', SKY_PRINT, SKY_PRINT, SKY_PRINT, N},
        {'L', SKY_PRINT, SKY_PRINT, SKY_PRINT, N},
        {'f', SKY_FIND, SKY_FIND, SKY_FIND, SKY_FIND},
        {'F', SKY_FIND, SKY_FIND, SKY_FIND, SKY_FIND},
        {'s', SKY_SIDEREAL, SKY_SIDEREAL, SKY_SIDEREAL, SKY_SIDEREAL},
        {'S', N, N, N, N},
        {0, N, N, N, N},
        {'q', N, N, N, N},
    };
    // The last argument says whether a pick is pending. Zooming, panning, trails and printing are
    // then refused on the map, while picking, finding, leaving and the sidereal command still
    // work.
    for (const Case& c : cases) {
        EXPECT_EQ(sky_action_of(c.code, SKY_HORIZON, false), c.horizon) << "code " << c.code;
        EXPECT_EQ(sky_action_of(c.code, SKY_ZENITH, false), c.zenith) << "code " << c.code;
        EXPECT_EQ(sky_action_of(c.code, SKY_MAP, false), c.map) << "code " << c.code;
        EXPECT_EQ(sky_action_of(c.code, SKY_MAP, true), c.map_pending) << "code " << c.code;
    }
    // The Horizon arrows are refused while pick mode is pending too.
    EXPECT_EQ(sky_action_of(75, SKY_HORIZON, true), SKY_NOTHING);
}

TEST(SkyCommands, HorizonTurnsByEighths) {
    // A step is 45 degrees and the result stays from 0 up to but not including 360: 0 - 45 wraps
    // to 315, and 315 + 45 gives 0.
    EXPECT_DOUBLE_EQ(turn_horizon(180.0, -1), 135.0);
    EXPECT_DOUBLE_EQ(turn_horizon(0.0, -1), 315.0);
    EXPECT_DOUBLE_EQ(turn_horizon(315.0, 1), 0.0);
    double d = 180.0;
    // Eight steps make a full circle; the fifth crosses north, from 0 to 315.
    for (int i = 0; i < 8; ++i) d = turn_horizon(d, -1);
    EXPECT_DOUBLE_EQ(d, 180.0);
}

}  // namespace
