#include "sky/status_lines.h"

#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

void draw_update_status(int mode, int rate) {
    char buffer[DATE_LINE_SIZE];
    format_update_status(mode, rate, buffer, sizeof buffer);
    draw_text(pc::gr_max_x() / 2, pc::gr_max_y(), buffer,
              {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::BOTTOM_TEXT, DARK_GREY});
}

void draw_date_line(DateLine& line, const LocalDate& date, double hours, bool dst, int position) {
    if (line.text[0] != '\0' && line.position != 1)
        draw_text(line.x, 0, line.text,
                  {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, BLACK});
    format_date_line(date.month, date.day, date.year, hours, dst, line.text, sizeof line.text);
    switch (position) {
        case 1: line.x = pc::gr_max_x() * 5 / 16; break;
        case 2: line.x = pc::gr_max_x() / 2; break;
        case 3: line.x = pc::gr_max_x() * 11 / 16; break;
        default: break;
    }
    draw_text(line.x, 0, line.text,
              {pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::TOP_TEXT, DARK_GREY});
    line.position = position;
}

double date_line_hours(const DisplayedMoment& moment, bool sidereal) {
    return sidereal ? -moment.sidereal_hours : moment.local_hours;
}

void draw_date_line(DateLine& line, const DisplayedMoment& moment, bool sidereal, int position) {
    draw_date_line(line, moment.local, date_line_hours(moment, sidereal), moment.dst, position);
}

int date_line_position(bool trails, bool& first_after_redraw) {
    if (!trails) return 2;
    if (first_after_redraw) {
        first_after_redraw = false;
        return 1;
    }
    return 3;
}

void show_status_hint(int16_t slot, const char* text, int16_t colour) {
    const int16_t y = static_cast<int16_t>(pc::gr_max_y() - 13);
    if (slot == 1)
        draw_text(static_cast<int16_t>(pc::gr_max_x() / 2 - 40), y, text,
                  {pc::DEFAULT_FONT, 1, 2, pc::RIGHT_TEXT, pc::CENTER_TEXT, colour});
    else
        draw_text(static_cast<int16_t>(pc::gr_max_x() / 2 + 40), y, text,
                  {pc::DEFAULT_FONT, 1, 2, pc::LEFT_TEXT, pc::CENTER_TEXT, colour});
}
