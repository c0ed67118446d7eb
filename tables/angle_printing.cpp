// The text forms of angles written straight onto the text console.
#include "tables/angle_printing.h"

#include <cmath>

#include "ephemeris/angles.h"
#include "platform/console.h"

void print_ra_hm(double hours) {
    int whole, minutes;
    minute_parts(hours, whole, minutes);
    pc::cprintf("%02dh ", whole);
    pc::cprintf("%02dm ", minutes);
}

void print_clock_hm(double hours) {
    int whole, minutes;
    minute_parts(hours, whole, minutes);
    pc::cprintf("%2d:", whole);
    pc::cprintf("%02d", minutes);
}

void print_dec_dm(double degrees) {
    int whole, minutes;
    minute_parts(std::fabs(degrees), whole, minutes);
    pc::cputs(degrees < 0.0 ? "-" : "+");
    pc::cprintf("%02d\370 ", whole);
    pc::cprintf("%02d' ", minutes);
}

void print_body_name(int body) {
    pc::cprintf("%-4s", body >= 0 && body <= 10 ? BODY_SHORT_NAMES[body] : "");
}
