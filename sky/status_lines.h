// The two status lines of the graphic displays: the date line at the top and
// the update status at the bottom.
#pragma once

void draw_update_status(int mode, int rate);
// hours >= 0: local clock time; a negative -s: the sidereal time s. Position
// 1 left, 2 middle, 3 right; the line drawn before is erased first unless it
// stood on the left.
void draw_date_line(int month, int day, int year, double hours, int position);
