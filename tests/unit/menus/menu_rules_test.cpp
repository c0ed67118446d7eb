#include <gtest/gtest.h>

#include <cstdio>

#include "menus/main_menu.h"
#include "menus/setup_menus.h"
#include "shell/setup_validation.h"

namespace {

TEST(MainMenuRules, EntryMovesByKey) {
    const int TAB = 9, UP = 72, LEFT = 75, RIGHT = 77, DOWN = 80;
    struct { int from, key, to; } cases[] = {
        {-1, LEFT, 9}, {-1, UP, 0}, {-1, DOWN, 0}, {-1, TAB, 0}, {-1, RIGHT, 0},
        {9, TAB, 0},   {4, RIGHT, 5}, {0, LEFT, 9}, {5, LEFT, 4},
        {3, DOWN, 8},  {8, DOWN, 3}, {4, UP, 9},   {5, UP, 0},
    };
    for (auto& c : cases) EXPECT_EQ(next_entry(c.from, c.key), c.to) << c.from << " key " << c.key;
}

TEST(MainMenuRules, LeftClickOnTheDisplayList) {
    struct { int x, y, key; } cases[] = {
        {40, 64, '1'},  {231, 64, '1'}, {232, 64, '2'}, {407, 64, '2'}, {408, 64, '3'},
        {300, 80, '5'}, {584, 96, '9'}, {100, 112, '0'}, {400, 112, 'i'}, {500, 112, 27},
        {300, 72, ' '}, {300, 88, ' '}, {300, 104, ' '},
    };
    for (auto& c : cases) EXPECT_EQ(display_click_key(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(FormClosing, StarCutoffsOrderedAndBounded) {
    struct { double m[3], dimmest, want[3]; } cases[] = {
        {{5.0, 4.0, 3.0}, 6.5, {-1.0, 1.0, 3.0}},
        {{1.75, 3.1, 8.0}, 6.5, {1.75, 3.1, 6.51}},
        {{1.75, 3.1, 4.2}, -99.0, {-9.0, -9.0, -9.0}},     // nothing loaded
        {{-20.0, 150.0, 200.0}, 300.0, {-9.0, 99.9, 99.9}},
    };
    for (auto& c : cases) {
        MenuSetup s;
        for (int i = 0; i < 3; ++i) s.magnitude_cutoff[i] = c.m[i];
        close_stars_form(s, c.dimmest);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s.magnitude_cutoff[i], c.want[i], 1e-9) << i;
    }
}

TEST(FormClosing, LocationMarksValuesOutOfRange) {
    MenuSetup s;
    s.longitude = 180.5;
    s.latitude = -89.95;
    s.time_zone = 12;
    close_location_form(s);
    EXPECT_EQ(s.longitude, 999.0);
    EXPECT_EQ(s.latitude, -99.9);
    EXPECT_EQ(s.time_zone, 99);

    s.longitude = -181.0;
    s.latitude = 90.0;
    s.time_zone = -13;
    close_location_form(s);
    EXPECT_EQ(s.longitude, -999.0);
    EXPECT_EQ(s.latitude, 99.9);
    EXPECT_EQ(s.time_zone, -99);

    s.longitude = 180.0;
    s.latitude = 89.9;
    s.time_zone = -12;
    close_location_form(s);
    EXPECT_EQ(s.longitude, 180.0);
    EXPECT_EQ(s.latitude, 89.9);
    EXPECT_EQ(s.time_zone, -12);
}

TEST(FormClosing, TimeFormTurnsTheLocalMomentIntoGmt) {
    // Local date and hour as typed, zone 6, U.S. rule: a valid moment goes
    // to GMT; a bad field reaches the check before the display as typed.
    struct Case {
        int16_t month, day, year, hour, rate;
        CivilTime gmt;
        const char* fault;
        int16_t rate_after;
    } cases[] = {
        {7, 4, 1992, 20, 99, {7, 5, 1992, 1, 30, 0}, nullptr, 60},
        // The switch of 5 April 1992 at 2:00: standard time before, daylight time after.
        {4, 5, 1992, 1, -75, {4, 5, 1992, 7, 30, 0}, nullptr, -60},
        {4, 5, 1992, 3, 1, {4, 5, 1992, 8, 30, 0}, nullptr, 1},
        {12, 31, 1991, 23, 5, {1, 1, 1992, 5, 30, 0}, nullptr, 5},
        {7, 45, 1992, 20, 1, {7, 45, 1992, 20, 30, 0}, "Day Value is out of range\n\r", 1},
        {2, 30, 1992, 12, 1, {2, 30, 1992, 12, 30, 0}, "Day Value is out of range\n\r", 1},
        {7, 4, 1992, 24, 1, {7, 4, 1992, 24, 30, 0}, "Hour Value is out of range\n\r", 1},
        {13, 1, 1992, 0, 1, {13, 1, 1992, 0, 30, 0}, "Month Value is out of range\n\r", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.day << "/" << c.year << " " << c.hour);
        MenuSetup s;
        s.local_month = c.month;
        s.local_day = c.day;
        s.local_year = c.year;
        s.local_hour = c.hour;
        s.local_minute = 30;
        s.update_rate = c.rate;
        close_time_form(s);
        const CivilTime& t = s.universal_time;
        EXPECT_EQ(t.month, c.gmt.month);
        EXPECT_EQ(t.day, c.gmt.day);
        EXPECT_EQ(t.year, c.gmt.year);
        EXPECT_EQ(t.hour, c.gmt.hour);
        EXPECT_EQ(s.update_rate, c.rate_after);
        const std::vector<std::string> faults = setup_faults(s);
        if (c.fault) {
            ASSERT_FALSE(faults.empty());
            EXPECT_EQ(faults[0], std::string(c.fault) + " *See TIME setup menu\n\r");
        } else {
            EXPECT_TRUE(faults.empty());
        }
    }
}

TEST(FormClosing, TimeFormReadsTheMinutesOfAZoneByName) {
    // Nepal, +5:45: 20:10 local on 4 July 1992 is 14:25 GMT.
    MenuSetup s;
    std::snprintf(s.zone_name, sizeof s.zone_name, "Asia/Kathmandu");
    s.local_month = 7;
    s.local_day = 4;
    s.local_year = 1992;
    s.local_hour = 20;
    s.local_minute = 10;
    s.universal_time.second = 42;
    close_time_form(s);
    const CivilTime& t = s.universal_time;
    EXPECT_EQ((std::vector<int>{t.month, t.day, t.year, t.hour, t.minute, t.second}),
              (std::vector<int>{7, 4, 1992, 14, 25, 42}));
}

TEST(FormClosing, ViewAngle) {
    struct { double in, out; } cases[] = {{89.95, 89.0}, {89.9, 89.9}, {-1.0, 0.0}, {45.0, 45.0}};
    for (auto& c : cases) {
        MenuSetup s;
        s.zenith_angle = c.in;
        close_view_angle_form(s);
        EXPECT_EQ(s.zenith_angle, c.out) << c.in;
    }
}

}  // namespace
