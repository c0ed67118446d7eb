// The two status lines of the graphic displays: the date line at the top and
// the update status at the bottom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ephemeris/displayed_moment.h"
#include "timecal/time_stepping.h"

void draw_update_status(int mode, int rate);

// The date line a display has drawn last, and where, kept by the display so
// that the next one can erase it.
struct DateLine {
    char text[DATE_LINE_SIZE] = "";
    int x = 0;
    int position = 0;
};
// hours >= 0: local clock time (dst: daylight time); a negative -s: the
// sidereal time s. Position 1 left, 2 middle, 3 right; the line drawn before
// is erased first unless it stood on the left.
void draw_date_line(DateLine& line, const LocalDate& date, double hours, bool dst, int position);

// The time the date line shows: local hours, or minus the sidereal time.
double date_line_hours(const DisplayedMoment& moment, bool sidereal);
// The date line of the displayed moment at `position`.
void draw_date_line(DateLine& line, const DisplayedMoment& moment, bool sidereal, int position);
// 2 (centred) with trails off; with trails on 1 (left standing) on the first
// frame after a redraw, which clears that flag, else 3.
int date_line_position(bool trails, bool& first_after_redraw);

// A short hint in the bottom status line: slot 1 ends at max_x / 2 - 40,
// slot 2 starts at max_x / 2 + 40. The same text in colour 0 erases it.
void show_status_hint(int16_t slot, const char* text, int16_t colour);

// A note in place of the bottom status line while the object lives, in
// `colour` on black across the middle three quarters of the screen: the
// corners of the bottom row hold the displays' own labels (East and West),
// the middle only the status line. The text is centred, at most
// status_note_columns() characters. What the note covers is put back
// exactly when it goes.
class StatusNote {
public:
    StatusNote(const std::string& text, int16_t colour);
    ~StatusNote();
    StatusNote(const StatusNote&) = delete;
    StatusNote& operator=(const StatusNote&) = delete;

private:
    int left_ = 0, top_ = 0;
    std::vector<uint8_t> under_;
    int view_left_ = 0, view_top_ = 0, view_right_ = 0, view_bottom_ = 0;
    bool view_clip_ = true;
};
int status_note_columns();
