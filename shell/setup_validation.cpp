#include "shell/setup_validation.h"

#include "platform/console.h"
#include "services/console_services.h"
#include "timecal/calendar.h"

namespace {
const char* const SEE_TIME_MENU = " *See TIME setup menu\n\r";
}  // namespace

std::vector<std::string> setup_faults(MenuSetup& s) {
    std::vector<std::string> faults;
    auto report = [&](const char* message, bool time_field) {
        faults.push_back(std::string(message) + (time_field ? SEE_TIME_MENU : ""));
    };
    const CivilTime& t = s.universal_time;

    if (s.update_mode < 0 || s.update_mode > 8) report("Update Mode value is out of range\n\r", true);
    if (s.update_rate < -60 || s.update_rate > 60)
        report("Update Rate is out of range ( -60 <= update rate <= 60 )\n\r", true);
    const bool month_ok = t.month >= 1 && t.month <= 12;
    if (!month_ok) report("Month Value is out of range\n\r", true);
    // Without a valid month there is no month length to check the day against.
    if (month_ok) {
        int length = DAYS_IN_MONTH[t.month];
        if (t.month == 2 && is_leap_year(full_year(t.year))) length += 1;
        if (t.day < 1 || t.day > length) report("Day Value is out of range\n\r", true);
    }
    // The day numbers follow the calendar exactly from 1901 through 2100
    // (a year below 1000 counts from 1900).
    const int year = full_year(t.year);
    if (year < FIRST_ACCEPTED_YEAR || year > LAST_ACCEPTED_YEAR)
        report("Year Value is out of range ( 1901 <= year <= 2100 )\n\r", true);
    if (t.hour < 0 || t.hour > 23) report("Hour Value is out of range\n\r", true);
    if (t.minute < 0 || t.minute > 59) report("Minutes Value is out of range\n\r", true);
    if (t.second < 0 || t.second > 59) report("Seconds Value is out of range\n\r", true);

    if (s.longitude < -180.0 || s.longitude > 180.0)
        report("Observers Longitude value is out of range\n\r", false);
    if (!(s.latitude > -90.0 && s.latitude < 90.0))
        report("Observers Latitude value is out of range\n\r", false);
    if (s.time_zone < -12 || s.time_zone > 11)
        report("Observers Time Zone value is out of range\n\r", false);
    if (s.zenith_angle > 89.0) s.zenith_angle = 89.0;
    if (s.zenith_angle < 0.0) s.zenith_angle = 0.0;

    if (s.map_ra_hours < 0 || s.map_ra_hours > 23)
        report("Center Right Asc (hours) out of range\n\r", false);
    if (s.map_ra_minutes < 0 || s.map_ra_minutes > 59)
        report("Center Right Asc (minutes) out of range\n\r", false);
    if (s.map_dec_degrees < -90) s.map_dec_degrees = -90;
    if (s.map_dec_degrees > 90) s.map_dec_degrees = 90;
    if (s.map_dec_minutes < 0 || s.map_dec_minutes > 59)
        report("Center Declination (minutes) out of range\n\r", false);
    if (s.map_width_hours < 0) s.map_width_hours = 1;
    if (s.map_width_hours > 23) s.map_width_hours = 24;
    if (s.map_width_minutes < 0) s.map_width_minutes = 1;
    if (s.map_width_minutes > 59) s.map_width_minutes = 60;
    if (s.map_width_hours == 0 && s.map_width_minutes == 0)
        report("Width Right Asc can not equal Zero\n\r", false);

    if (s.size_object_a < 0 || s.size_object_a > 28)
        report("Value for Object 1 on Size Display is out of range\n\r", false);
    if (s.size_object_b < 0 || s.size_object_b > 28)
        report("Value for Object 2 on Size Display is out of range\n\r", false);
    return faults;
}

int validate_setup(MenuSetup& s) {
    const std::vector<std::string> faults = setup_faults(s);
    if (faults.empty()) return 0;
    pc::clrscr();
    for (const std::string& message : faults) pc::cputs(message.c_str());
    pc::out_puts("\n\r Press any key to continue ...");
    beep(5);
    wait_key();
    return -1;
}
