#include "sky/status_lines.h"

#include <algorithm>

#include "platform/graphics_device.h"
#include "sky/graphics_layer.h"

namespace {

// The bottom status line: centred on the screen's last row.
constexpr TextStyle STATUS_STYLE{pc::DEFAULT_FONT, 1, 2, pc::CENTER_TEXT, pc::BOTTOM_TEXT, DARK_GREY};

// The bottom row's middle three quarters, where a status note stands: whole
// characters, centred as the status line is.
struct NoteArea {
    int left, top, right, bottom;
    int columns;
};

NoteArea note_area() {
    int16_t height, width;
    measure_text("M", STATUS_STYLE, height, width);
    width = std::max<int16_t>(width, 1);
    const int columns = (pc::gr_max_x() + 1) * 3 / 4 / width;
    const int left = pc::gr_max_x() / 2 - columns * width / 2;
    return {left, std::max(0, pc::gr_max_y() - height + 1), left + columns * width - 1, pc::gr_max_y(),
            columns};
}

}  // namespace

void draw_update_status(int mode, int rate) {
    char buffer[DATE_LINE_SIZE];
    format_update_status(mode, rate, buffer, sizeof buffer);
    draw_text(pc::gr_max_x() / 2, pc::gr_max_y(), buffer, STATUS_STYLE);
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

StatusNote::StatusNote(const std::string& text, int16_t colour) {
    pc::gr_get_viewport(view_left_, view_top_, view_right_, view_bottom_, view_clip_);
    pc::gr_set_viewport(0, 0, pc::gr_max_x(), pc::gr_max_y(), true);
    const NoteArea a = note_area();
    left_ = a.left;
    top_ = a.top;
    under_.resize(pc::gr_image_size(a.left, a.top, a.right, a.bottom));
    pc::gr_get_image(a.left, a.top, a.right, a.bottom, under_.data());
    std::vector<uint8_t> black = under_;
    std::fill(black.begin() + 4, black.end(), 0);           // after the image's size
    pc::gr_put_image(a.left, a.top, black.data(), pc::COPY_PUT);
    TextStyle style = STATUS_STYLE;
    style.colour = colour;
    draw_text(static_cast<int16_t>(pc::gr_max_x() / 2), pc::gr_max_y(), text.c_str(), style);
}

StatusNote::~StatusNote() {
    pc::gr_set_viewport(0, 0, pc::gr_max_x(), pc::gr_max_y(), true);
    pc::gr_put_image(left_, top_, under_.data(), pc::COPY_PUT);
    pc::gr_set_viewport(view_left_, view_top_, view_right_, view_bottom_, view_clip_);
}

int status_note_columns() { return note_area().columns; }
