// read_pick_key: the command codes of keys, of mouse buttons and of mouse
// motion, and the steps that come with them.
#include "pick/pick_mode.h"
#include "pick_fixture.h"
#include "platform/mouse_driver.h"
#include "platform/mouse_model.h"

namespace {

// A driver installed (or not, with `on` false) and reset, for one test.
struct MouseOn {
    bool saved = pc::mouse_installed();
    explicit MouseOn(bool on = true) {
        int buttons;
        pc::set_mouse_installed(on);
        pc::mouse_reset(buttons);
    }
    ~MouseOn() { pc::set_mouse_installed(saved); }
};

TEST(ReadPickKey, KeysGiveTheirCodesWithSteps8) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    for (bool with_mouse : {false, true}) {
        SCOPED_TRACE(with_mouse ? "mouse present" : "no mouse");
        MouseOn mouse_on(with_mouse);
        // Esc, Return, s, S, o, l, 5, then an arrow key: 0 and its scan code.
        const int keys[] = {27, 13, 's', 'S', 'o', 'l', '5'};
        for (int k : keys) pc::push_key(k);
        pc::push_extended_key(72);
        for (int k : keys) {
            int16_t sx = 0, sy = 0;
            EXPECT_EQ(read_pick_key(sx, sy), k);
            EXPECT_EQ(sx, 8);
            EXPECT_EQ(sy, 8);
        }
        int16_t sx, sy;
        EXPECT_EQ(read_pick_key(sx, sy), 0);
        EXPECT_EQ(read_pick_key(sx, sy), 72);
    }
}

TEST(ReadPickKey, MouseButtonsAreEscSelectAndOutline) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    MouseOn mouse_on;
    ASSERT_TRUE(mouse_state().present);
    struct Case { int mask, code; };
    const Case cases[] = {{2, 27}, {1, 83}, {4, 111}};
    for (const Case& c : cases) {
        pc::mouse_script_press(c.mask);
        pc::push_key('x');   // waiting behind the click
        int16_t sx, sy;
        EXPECT_EQ(read_pick_key(sx, sy), c.code) << "buttons " << c.mask;
        EXPECT_EQ(read_pick_key(sx, sy), 'x');
    }
}

TEST(ReadPickKey, MotionCountsBecomeSteps) {
    PickScreen screen;
    ASSERT_TRUE(screen.ok);
    MouseOn mouse_on;
    ASSERT_TRUE(mouse_state().present);
    // Motion counted before the call is dropped: only what comes while it
    // waits is a step (the input script moves the mouse then).
    pc::mouse_move_by(40, 40);
    int16_t sx = 0, sy = 0;
    EXPECT_EQ(read_pick_key(sx, sy), PICK_KEY_MOUSE_MOVE);
    EXPECT_EQ(sx, SCRIPT_MOTION_X);
    EXPECT_EQ(sy, -SCRIPT_MOTION_Y);
}

}  // namespace
