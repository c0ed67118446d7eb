// The picture goes to the printer in bands of 8 screen columns, from the
// right edge to the left, each band one print line of the 8 upper pins at
// double density, every screen row two printer columns. Three strokes per
// band, each 2/216 inch lower than the last: every colour once, light grey
// and white again, white a third time. Red (colour 4) is the colour of the
// transient hints and is left out. A printer that stops taking bytes gets
// the same time-out prompt as one that does not answer; Esc gives up.
#include "sky/printing.h"

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/shown_paths.h"
#include "sky/graphics_layer.h"
#include "sky/status_lines.h"

namespace {

constexpr uint8_t ESC = 27, LINE_FEED = 10, CARRIAGE_RETURN = 13, FORM_FEED = 12;
constexpr uint8_t PROBE = 2;
const char* const TIMEOUT_TEXT = "Timeout, Check Printer";
constexpr int16_t NOTE_COLOUR = 4;      // the red of the hints, left out of printouts
constexpr double NOTE_SECONDS = 4.0;

bool esc_waiting() { return key_ready() && pc::getch() == KEY_ESC; }

// Repeats `attempt` while the printer times out, showing the prompt; false
// when the user gave up with Esc.
template <class Attempt>
bool until_printer_answers(Attempt attempt) {
    bool timed_out = !attempt();
    while (timed_out) {
        if (esc_waiting()) return false;
        show_status_hint(2, TIMEOUT_TEXT, 4);
        pc::wait_ms(500);           // the time the port takes to give up
        timed_out = !attempt();
        show_status_hint(2, TIMEOUT_TEXT, 0);
    }
    return true;
}

// The bytes of one print. A byte the printer does not take is offered again,
// with the time-out prompt, until it is taken or the user gives up; then the
// rest of the print is not sent.
struct PrintJob {
    bool given_up = false;

    void send(uint8_t byte) {
        if (given_up) return;
        given_up = !until_printer_answers([byte] { return pc::printer_put_byte(byte); });
    }
};

void send_line_spacing(PrintJob& job, uint8_t spacing) {
    const uint8_t bytes[] = {ESC, '3', spacing, LINE_FEED, CARRIAGE_RETURN};
    for (uint8_t b : bytes) job.send(b);
}

// One buffer struck `passes` times as a double-density bit image, when any of
// its dots is set.
void strike(PrintJob& job, const std::vector<uint8_t>& buffer, int passes) {
    bool any = false;
    for (uint8_t b : buffer) any = any || b != 0;
    if (!any) return;
    const unsigned columns = 2u * static_cast<unsigned>(buffer.size());
    for (int pass = 0; pass < passes; ++pass) {
        job.send(ESC);
        job.send('L');
        job.send(static_cast<uint8_t>(columns % 256));
        job.send(static_cast<uint8_t>(columns / 256));
        for (uint8_t b : buffer) {
            job.send(b);
            job.send(b);
        }
        job.send(CARRIAGE_RETURN);
    }
}

// "Printed to WHERE" in place of the bottom status line, in the red of the
// hints, for a few seconds or until a key (which is left for the display);
// what it covered is put back as it was. The note's seconds are a pause,
// not a wait for input: an input script's `frames` and `wait` lines go on
// to the display after it.
void show_where_printed() {
    const std::string where = pc::printer_delivered();
    if (where.empty()) return;
    const std::string lead = "Printed to ";
    const StatusNote note(lead + shown_path(where, status_note_columns() - static_cast<int>(lead.size())),
                          NOTE_COLOUR);
    const double end = pc::monotonic_seconds() + NOTE_SECONDS;
    while (!key_ready() && pc::monotonic_seconds() < end) pc::delay_ms(50);
}

}  // namespace

int16_t printer_ready() {
    auto probe = [] { return pc::printer_ready() && pc::printer_put_byte(PROBE); };
    return until_printer_answers(probe) ? 0 : -1;
}

namespace {

// The job itself: true when the page went out whole.
bool print_job(const char* display, int passes) {
    pc::printer_begin_job(std::string("TELURA ") + display);
    PrintJob job;
    if (printer_ready() == -1) {
        pc::printer_end_job();
        return false;
    }
    const int rows = pc::gr_max_y() + 1;
    std::vector<uint8_t> all(rows), light(rows), white(rows);
    bool stopped = false;           // Esc between print lines
    for (int n = pc::gr_max_x(); n >= 7; n -= 8) {
        for (int y = pc::gr_max_y(); y >= 0; --y) {
            uint8_t a = 0, l = 0, w = 0;
            for (int column = n; column >= n - 7; --column) {
                int c = pc::gr_get_pixel(column, y);
                uint8_t bit = static_cast<uint8_t>(0x80 >> (n - column));
                if (c == 0 || c == 4) continue;
                a |= bit;
                if (c == 7 || c == 15) l |= bit;
                if (c == 15) w |= bit;
            }
            all[y] = a;
            light[y] = l;
            white[y] = w;
        }
        strike(job, all, passes);
        send_line_spacing(job, 2);
        strike(job, light, passes);
        send_line_spacing(job, 2);
        strike(job, white, passes);
        send_line_spacing(job, 20);
        if (job.given_up) break;
        if (esc_waiting()) {
            stopped = true;
            break;
        }
    }
    job.send(FORM_FEED);
    // The page is out once the printer has taken every byte.
    if (!job.given_up) job.given_up = !until_printer_answers([] { return pc::printer_flush(); });
    pc::printer_end_job();
    return !job.given_up && !stopped;
}

}  // namespace

void print_screen(const char* display, int passes, const char* hint) {
    if (hint) show_status_hint(1, hint, NOTE_COLOUR);
    const bool printed = print_job(display, passes);
    if (hint) show_status_hint(1, hint, 0);
    if (printed) {
        beep(5);
        show_where_printed();
    }
}
