// The mouse driver and the scripted presses: each way of reading buttons
// sees a click or chord exactly once; presses do not run into each other; a
// screen that reads only keys drops a click; ranges and motion counters.
#include "platform/console.h"
#include "platform/mouse_driver.h"
#include "platform/pc_system.h"
#include "script_fixture.h"

namespace {

// The chord loop: the OR of the buttons held during one press, given once
// every button is up.
int chord() {
    int count, x, y, flags = 0;
    for (;;) {
        if (pc::mouse_press_info(0, count, x, y) & 1) flags |= 1;
        if (pc::mouse_press_info(1, count, x, y) & 2) flags |= 2;
        flags |= pc::mouse_press_info(2, count, x, y) & 4;
        if (!(pc::mouse_press_info(0, count, x, y) & 1) && !(pc::mouse_press_info(1, count, x, y) & 2) &&
            !(pc::mouse_press_info(2, count, x, y) & 4))
            return flags;
    }
}

// A clicked test: the button was down; waits until it is released.
bool clicked(int button) {
    int count, x, y;
    if (!(pc::mouse_press_info(button, count, x, y) & (1 << button))) return false;
    while (pc::mouse_press_info(button, count, x, y) & (1 << button)) {
    }
    return true;
}

TEST(Mouse, ResetReportsThreeButtonsOrNone) {
    fresh_pc();
    int buttons = 0;
    EXPECT_EQ(pc::mouse_reset(buttons), -1);
    EXPECT_EQ(buttons, 3);
    // The status answers as the reset does, and leaves the pointer where it is.
    pc::mouse_set_position(100, 50);
    buttons = 0;
    EXPECT_EQ(pc::mouse_status(buttons), -1);
    EXPECT_EQ(buttons, 3);
    int x = 0, y = 0;
    pc::mouse_pointer_position(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    pc::set_mouse_installed(false);
    EXPECT_EQ(pc::mouse_reset(buttons), 0);
    EXPECT_EQ(buttons, 0);
    buttons = 3;
    EXPECT_EQ(pc::mouse_status(buttons), 0);
    EXPECT_EQ(buttons, 0);
    pc::set_mouse_installed(true);
}

TEST(Mouse, EachPressIsOneChordAndPressesDoNotMerge) {
    fresh_pc("click L\nchord LR\nchord CR\nclick C\nkey x\n");
    EXPECT_EQ(chord(), 1);
    EXPECT_EQ(chord(), 3);
    EXPECT_EQ(chord(), 6);
    EXPECT_EQ(chord(), 4);
    EXPECT_EQ(chord(), 0);                      // the key line came: no button down
    EXPECT_EQ(pc::getch(), 'x');
}

TEST(Mouse, ClickedTestsAndPressInformationSeeAClickOnce) {
    fresh_pc("at 24 64\nclick R\nclick L\nkey x\n");
    EXPECT_FALSE(clicked(0));                   // the right press is pending
    EXPECT_TRUE(clicked(1));
    EXPECT_FALSE(clicked(1));                   // brings the left press
    EXPECT_TRUE(clicked(0));
    int count, x, y;
    pc::mouse_press_info(0, count, x, y);
    EXPECT_EQ(count, 0);                        // counted presses were read above
    EXPECT_EQ(x, 24);
    EXPECT_EQ(y, 64);
}

TEST(Mouse, PressInformationCountsPressesAndResetsTheCount) {
    fresh_pc("at 8 16\nclick L\nat 40 80\nclick L\nkey x\n");
    int count, x, y;
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 1);
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 0);   // asked again: released
    pc::mouse_press_info(1, count, x, y);       // the release is read once by each button
    pc::mouse_press_info(2, count, x, y);
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 1);   // the second click
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 80);
}

TEST(Mouse, AKeyReadDropsAClickNoQuerySaw) {
    fresh_pc("click L\nkey a\nclick L\nwait\nkey b\n");
    EXPECT_EQ(pc::getch(), 'a');                // the click went by a screen reading keys
    int count, x, y;
    pc::mouse_press_info(0, count, x, y);
    EXPECT_EQ(count, 1);                        // only the second click was counted
    // Two waits in a row without a query drop a click as well.
    fresh_pc("click L\nkey b\n");
    EXPECT_FALSE(pc::kbhit());
    pc::idle();
    EXPECT_FALSE(pc::kbhit());
    pc::idle();
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::mouse_press_info(0, count, x, y) & 1, 0);
    EXPECT_EQ(count, 0);
}

TEST(Mouse, NoDriverMakesClicksDoNothing) {
    fresh_pc("click L\nkey a\n");
    pc::set_mouse_installed(false);
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 'a');
    pc::set_mouse_installed(true);
}

TEST(Mouse, RangesClampThePointerAndMotionIsCounted) {
    fresh_pc("at 700 300\nmove -100 -50\nmove 5 5\nkey x\n");
    int x, y, dx, dy;
    pc::mouse_position(x, y);                   // text mode: 0..639 x 0..199
    EXPECT_EQ(x, 539);
    EXPECT_EQ(y, 149);
    pc::mouse_motion(dx, dy);                   // its ask brings the second move
    EXPECT_EQ(dx, -95);
    EXPECT_EQ(dy, -45);
    pc::mouse_x_range(40, 584);
    pc::mouse_y_range(112, 64);                 // given the wrong way round
    pc::mouse_pointer_position(x, y);
    EXPECT_EQ(x, 544);
    EXPECT_EQ(y, 112);
    pc::mouse_motion(dx, dy);
    EXPECT_EQ(dx, 0);                           // read counters start again from 0
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(pc::getch(), 'x');
}

TEST(Mouse, AQuickPressInTheWindowReadsAsDownOnce) {
    fresh_pc("key x\n");
    pc::mouse_button_event(0, true);
    pc::mouse_button_event(0, false);           // released before any query
    EXPECT_EQ(chord(), 1);
    pc::mouse_button_event(0, true);
    pc::mouse_button_event(1, true);
    pc::mouse_button_event(0, false);
    pc::mouse_button_event(1, false);           // a quick chord of left and right
    EXPECT_EQ(chord(), 3);
    pc::mouse_button_event(1, true);
    int count, x, y;
    EXPECT_EQ(pc::mouse_press_info(1, count, x, y) & 2, 2);
    EXPECT_EQ(pc::mouse_press_info(1, count, x, y) & 2, 2);   // still held
    pc::mouse_button_event(1, false);
    EXPECT_EQ(pc::mouse_press_info(1, count, x, y) & 2, 0);
}

TEST(Mouse, ThePointerShowsAtLevelZero) {
    fresh_pc();
    int buttons;
    pc::mouse_reset(buttons);
    EXPECT_FALSE(pc::mouse_pointer_shown());
    pc::mouse_show();
    EXPECT_TRUE(pc::mouse_pointer_shown());
    pc::mouse_show();                           // never above level 0
    pc::mouse_hide();
    EXPECT_FALSE(pc::mouse_pointer_shown());
}

}  // namespace
