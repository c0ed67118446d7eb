// Angles and body names written on the text console at the cursor, rounded
// to the nearest minute, for the text tables.
#pragma once

void print_ra_hm(double hours);                 // "%02dh %02dm "
void print_clock_hm(double hours);              // "%2d:%02d"
void print_dec_dm(double degrees);              // sign, "%02d\370 %02d' "
void print_body_name(int body);                 // "%-4s"
