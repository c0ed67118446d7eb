#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/setup_validation.h"

namespace {

const std::string TIME = " *See TIME setup menu\n\r";

struct ValidationCase {
    const char* name;
    std::function<void(MenuSetup&)> change;
    std::vector<std::string> messages;
};

MenuSetup valid_setup() {
    MenuSetup s;
    s.universal_time = {7, 5, 1992, 1, 30, 0};
    return s;
}

TEST(Validation, ReportsEachFieldOutOfRange) {
    const std::vector<ValidationCase> cases = {
        {"defaults", [](MenuSetup&) {}, {}},
        {"update mode", [](MenuSetup& s) { s.update_mode = 9; }, {"Update Mode value is out of range\n\r" + TIME}},
        {"update rate", [](MenuSetup& s) { s.update_rate = -61; },
         {"Update Rate is out of range ( -60 <= update rate <= 60 )\n\r" + TIME}},
        {"rate at its limit", [](MenuSetup& s) { s.update_rate = 60; }, {}},
        {"month", [](MenuSetup& s) { s.universal_time.month = 13; }, {"Month Value is out of range\n\r" + TIME}},
        {"29 February 1992", [](MenuSetup& s) { s.universal_time = {2, 29, 1992, 0, 0, 0}; }, {}},
        {"29 February 92", [](MenuSetup& s) { s.universal_time = {2, 29, 92, 0, 0, 0}; }, {}},
        {"29 February 1993", [](MenuSetup& s) { s.universal_time = {2, 29, 1993, 0, 0, 0}; },
         {"Day Value is out of range\n\r" + TIME}},
        {"29 February 2100", [](MenuSetup& s) { s.universal_time = {2, 29, 2100, 0, 0, 0}; },
         {"Day Value is out of range\n\r" + TIME}},
        {"31 April", [](MenuSetup& s) { s.universal_time = {4, 31, 1992, 0, 0, 0}; },
         {"Day Value is out of range\n\r" + TIME}},
        {"day 0", [](MenuSetup& s) { s.universal_time.day = 0; }, {"Day Value is out of range\n\r" + TIME}},
        {"first year", [](MenuSetup& s) { s.universal_time = {1, 1, 1901, 0, 0, 0}; }, {}},
        {"last year", [](MenuSetup& s) { s.universal_time = {12, 31, 2100, 23, 59, 59}; }, {}},
        {"year 1900", [](MenuSetup& s) { s.universal_time.year = 1900; },
         {"Year Value is out of range ( 1901 <= year <= 2100 )\n\r" + TIME}},
        {"year 0 is 1900", [](MenuSetup& s) { s.universal_time.year = 0; },
         {"Year Value is out of range ( 1901 <= year <= 2100 )\n\r" + TIME}},
        {"year 2101", [](MenuSetup& s) { s.universal_time.year = 2101; },
         {"Year Value is out of range ( 1901 <= year <= 2100 )\n\r" + TIME}},
        {"hour", [](MenuSetup& s) { s.universal_time.hour = 24; }, {"Hour Value is out of range\n\r" + TIME}},
        {"minute", [](MenuSetup& s) { s.universal_time.minute = -1; }, {"Minutes Value is out of range\n\r" + TIME}},
        {"second", [](MenuSetup& s) { s.universal_time.second = 60; }, {"Seconds Value is out of range\n\r" + TIME}},
        {"longitude limits", [](MenuSetup& s) { s.longitude = -180.0; }, {}},
        {"longitude 180", [](MenuSetup& s) { s.longitude = 180.0; }, {}},
        {"longitude", [](MenuSetup& s) { s.longitude = 180.01; }, {"Observers Longitude value is out of range\n\r"}},
        {"latitude 90", [](MenuSetup& s) { s.latitude = 90.0; }, {"Observers Latitude value is out of range\n\r"}},
        {"latitude -90", [](MenuSetup& s) { s.latitude = -90.0; }, {"Observers Latitude value is out of range\n\r"}},
        {"zone 12", [](MenuSetup& s) { s.time_zone = 12; }, {"Observers Time Zone value is out of range\n\r"}},
        {"zone -12", [](MenuSetup& s) { s.time_zone = -12; }, {}},
        {"zone 11", [](MenuSetup& s) { s.time_zone = 11; }, {}},
        {"ra hours", [](MenuSetup& s) { s.map_ra_hours = 24; }, {"Center Right Asc (hours) out of range\n\r"}},
        {"ra minutes", [](MenuSetup& s) { s.map_ra_minutes = 60; }, {"Center Right Asc (minutes) out of range\n\r"}},
        {"dec minutes", [](MenuSetup& s) { s.map_dec_minutes = -1; }, {"Center Declination (minutes) out of range\n\r"}},
        {"width zero", [](MenuSetup& s) { s.map_width_hours = 0; s.map_width_minutes = 0; },
         {"Width Right Asc can not equal Zero\n\r"}},
        {"object 1", [](MenuSetup& s) { s.size_object_a = 29; }, {"Value for Object 1 on Size Display is out of range\n\r"}},
        {"object 2", [](MenuSetup& s) { s.size_object_b = -1; }, {"Value for Object 2 on Size Display is out of range\n\r"}},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuSetup s = valid_setup();
        c.change(s);
        EXPECT_EQ(setup_faults(s), c.messages);
    }
}

TEST(Validation, ClampsSilently) {
    MenuSetup s = valid_setup();
    s.zenith_angle = 120.0;
    s.map_dec_degrees = -95;
    s.map_width_hours = 0;
    s.map_width_minutes = -5;
    EXPECT_TRUE(setup_faults(s).empty());
    EXPECT_EQ(s.zenith_angle, 89.0);
    EXPECT_EQ(s.map_dec_degrees, -90);
    EXPECT_EQ(s.map_width_hours, 0);
    EXPECT_EQ(s.map_width_minutes, 1);

    s.zenith_angle = -3.0;
    s.map_dec_degrees = 91;
    s.map_width_hours = 30;
    s.map_width_minutes = 75;
    EXPECT_TRUE(setup_faults(s).empty());
    EXPECT_EQ(s.zenith_angle, 0.0);
    EXPECT_EQ(s.map_dec_degrees, 90);
    EXPECT_EQ(s.map_width_hours, 24);
    EXPECT_EQ(s.map_width_minutes, 60);
}

TEST(Validation, ListsSeveralFaultsInOrder) {
    MenuSetup s = valid_setup();
    s.size_object_b = 40;
    s.time_zone = 12;
    s.universal_time.month = 0;   // no month length: the day is not checked
    s.universal_time.day = 40;
    s.update_mode = -1;
    const std::vector<std::string> expected = {
        "Update Mode value is out of range\n\r" + TIME,
        "Month Value is out of range\n\r" + TIME,
        "Observers Time Zone value is out of range\n\r",
        "Value for Object 2 on Size Display is out of range\n\r",
    };
    EXPECT_EQ(setup_faults(s), expected);
}

}  // namespace
