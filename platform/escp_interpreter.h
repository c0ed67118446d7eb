// The printed page of a 9-pin dot-matrix printer: an interpreter of the
// ESC/P bytes the program sends (double-density bit images, line spacing,
// line feed, carriage return, form feed) that lays the dots where the print
// head would strike them. Anything else (the readiness probe, text, unknown
// escapes) is skipped.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace pc {

// The ink of one page. Rows count 1/216 inch down the paper from where the
// page began (the row of a dot is that of its top edge; a dot is 3 rows, the
// 1/72 inch of a pin), columns count 1/120 inch across from the left margin.
struct PrintedPage {
    static constexpr int MAX_COLUMNS = 1632;    // 13.6 inch: a wide carriage
    static constexpr int MAX_ROWS = 216 * 24;   // the longest page: 24 inch of paper
    static constexpr int DOT_ROWS = 3;          // a pin's height in rows

    // Strikes by row and column (rows without ink are absent).
    std::map<int, std::vector<uint16_t>> strikes;
    int width = 0;       // columns the head crossed with images
    int length = 0;      // rows of paper the page used: advanced or inked

    bool has_ink() const { return !strikes.empty(); }
    int strikes_at(int row, int column) const;
};

class EscpInterpreter {
public:
    // Takes one byte; true when it was a form feed, which ends the page. The
    // finished page stays readable until the next byte.
    bool feed(uint8_t byte);
    const PrintedPage& page() const { return page_; }
    // Ink laid since the last form feed.
    bool page_unfinished() const { return !page_done_ && page_.has_ink(); }
    // The end of a job: a command cut short is dropped and the next byte
    // starts a new page, as on a printer just switched on.
    void end_job();

private:
    enum class State { Text, Escape, Spacing, ImageLow, ImageHigh, Image };

    void lay_image();
    void advance(int rows);

    State state_ = State::Text;
    bool page_done_ = false;
    int line_spacing_ = 36;     // 1/6 inch, the printer's default
    int row_ = 0, column_ = 0;
    int image_columns_ = 0;
    std::vector<uint8_t> image_;
    PrintedPage page_;
};

}  // namespace pc
