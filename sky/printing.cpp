// The picture goes to the printer in bands of 8 screen columns, from the
// right edge to the left, each band one print line of the 8 upper pins at
// double density, every screen row two printer columns. Three strokes per
// band, each 2/216 inch lower than the last: every colour once, light grey
// and white again, white a third time. Red (colour 4) is the colour of the
// transient hints and is left out.
#include "sky/printing.h"

#include <vector>

#include "platform/console.h"
#include "platform/graphics_device.h"
#include "platform/pc_system.h"
#include "services/console_services.h"
#include "services/key_codes.h"
#include "services/menu_setup.h"
#include "sky/graphics_layer.h"
#include "sky/sky_display.h"

namespace {

constexpr uint8_t ESC = 27, LINE_FEED = 10, CARRIAGE_RETURN = 13, FORM_FEED = 12;
constexpr uint8_t PROBE = 2;
const char* const TIMEOUT_TEXT = "Timeout, Check Printer";

// Sends the probe byte; true when the printer timed out.
bool probe_timed_out() { return !(pc::printer_ready() && pc::printer_put_byte(PROBE)); }

bool esc_waiting() { return key_ready() && pc::getch() == KEY_ESC; }

void send_line_spacing(uint8_t spacing) {
    const uint8_t bytes[] = {ESC, '3', spacing, LINE_FEED, CARRIAGE_RETURN};
    for (uint8_t b : bytes) printer_send(b);
}

// One buffer struck `passes` times as a double-density bit image, when any of
// its dots is set.
void strike(const std::vector<uint8_t>& buffer, int passes) {
    bool any = false;
    for (uint8_t b : buffer) any = any || b != 0;
    if (!any) return;
    const unsigned columns = 2u * static_cast<unsigned>(buffer.size());
    for (int pass = 0; pass < passes; ++pass) {
        printer_send(ESC);
        printer_send('L');
        printer_send(static_cast<uint8_t>(columns % 256));
        printer_send(static_cast<uint8_t>(columns / 256));
        for (uint8_t b : buffer) {
            printer_send(b);
            printer_send(b);
        }
        printer_send(CARRIAGE_RETURN);
    }
}

}  // namespace

void printer_send(uint8_t byte) { pc::printer_put_byte(byte); }

int16_t printer_ready() {
    bool timed_out = probe_timed_out();
    while (timed_out) {
        if (esc_waiting()) return -1;
        show_status_hint(2, TIMEOUT_TEXT, 4);
        pc::wait_ms(500);           // the time the port takes to give up
        timed_out = probe_timed_out();
        show_status_hint(2, TIMEOUT_TEXT, 0);
    }
    return 0;
}

void print_screen() {
    pc::printer_begin_job();
    if (printer_ready() == -1) {
        pc::printer_end_job();
        return;
    }
    const int rows = graphics.max_y + 1;
    const int passes = setup.printer_passes;
    std::vector<uint8_t> all(rows), light(rows), white(rows);
    for (int n = graphics.max_x; n >= 7; n -= 8) {
        for (int y = graphics.max_y; y >= 0; --y) {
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
        strike(all, passes);
        send_line_spacing(2);
        strike(light, passes);
        send_line_spacing(2);
        strike(white, passes);
        send_line_spacing(20);
        if (esc_waiting()) {
            printer_send(FORM_FEED);
            pc::printer_end_job();
            return;
        }
    }
    printer_send(FORM_FEED);
    pc::printer_end_job();
    beep(5);
}
