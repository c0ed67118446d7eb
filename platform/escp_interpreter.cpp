#include "platform/escp_interpreter.h"

#include <algorithm>

namespace pc {

namespace {

constexpr uint8_t ESC = 27, LINE_FEED = 10, CARRIAGE_RETURN = 13, FORM_FEED = 12;
constexpr int PINS = 8;     // the pins a bit image uses, top pin first

}  // namespace

int PrintedPage::strikes_at(int row, int column) const {
    auto it = strikes.find(row);
    if (it == strikes.end() || column < 0 || column >= static_cast<int>(it->second.size())) return 0;
    return it->second[static_cast<size_t>(column)];
}

void EscpInterpreter::end_job() {
    *this = EscpInterpreter();
}

void EscpInterpreter::advance(int rows) {
    row_ = std::min(row_ + rows, PrintedPage::MAX_ROWS);
    page_.length = std::max(page_.length, row_);
}

// Column bytes have the top pin in bit 7. Dots beyond the carriage or below
// the longest page are lost, as a printer drops what it cannot reach.
void EscpInterpreter::lay_image() {
    const int columns = static_cast<int>(image_.size());
    const int last = std::min(column_ + columns, PrintedPage::MAX_COLUMNS);
    for (int pin = 0; pin < PINS; ++pin) {
        const int row = row_ + pin * PrintedPage::DOT_ROWS;
        if (row >= PrintedPage::MAX_ROWS) break;
        const uint8_t bit = static_cast<uint8_t>(0x80 >> pin);
        std::vector<uint16_t>* line = nullptr;
        for (int c = column_; c < last; ++c) {
            if (!(image_[static_cast<size_t>(c - column_)] & bit)) continue;
            if (!line) {
                line = &page_.strikes[row];
                if (static_cast<int>(line->size()) < last) line->resize(static_cast<size_t>(last), 0);
                page_.length = std::max(page_.length, row + PrintedPage::DOT_ROWS);
            }
            uint16_t& n = (*line)[static_cast<size_t>(c)];
            if (n < UINT16_MAX) ++n;
        }
    }
    column_ = std::min(column_ + columns, PrintedPage::MAX_COLUMNS);
    page_.width = std::max(page_.width, column_);
    image_.clear();
}

bool EscpInterpreter::feed(uint8_t byte) {
    if (page_done_) {
        page_ = PrintedPage();
        row_ = column_ = 0;
        page_done_ = false;
    }
    switch (state_) {
    case State::Text:
        if (byte == ESC) {
            state_ = State::Escape;
        } else if (byte == LINE_FEED) {
            advance(line_spacing_);
            column_ = 0;
        } else if (byte == CARRIAGE_RETURN) {
            column_ = 0;
        } else if (byte == FORM_FEED) {
            page_done_ = true;
            return true;
        }
        break;
    case State::Escape:
        state_ = byte == 'L' ? State::ImageLow : byte == '3' ? State::Spacing : State::Text;
        break;
    case State::Spacing:
        line_spacing_ = byte;
        state_ = State::Text;
        break;
    case State::ImageLow:
        image_columns_ = byte;
        state_ = State::ImageHigh;
        break;
    case State::ImageHigh:
        image_columns_ += 256 * byte;
        state_ = image_columns_ > 0 ? State::Image : State::Text;
        break;
    case State::Image:
        image_.push_back(byte);
        if (static_cast<int>(image_.size()) == image_columns_) {
            lay_image();
            state_ = State::Text;
        }
        break;
    }
    return false;
}

}  // namespace pc
