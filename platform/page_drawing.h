// The printed page drawn on paper with cairo: as a PDF of round vector dots
// or as a grey PNG at 216 dots per inch. The picture is centred on the
// paper, and made smaller only when it would not fit inside the margins.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/escp_interpreter.h"

namespace pc {

struct Paper {
    double width = 612, height = 792;    // points (1/72 inch): US letter
};

// The paper of TELURA_PAPER: "letter" (also when unset or empty) or "a4".
// Any other value gives letter and a complaint naming the value.
Paper paper_named(const char* setting, std::string& complaint);
// The system's paper as libpaper finds it (PAPERSIZE, PAPERCONF,
// /etc/papersize); letter when it names none.
Paper system_paper();

constexpr int PNG_DOTS_PER_INCH = 216;

bool write_page_pdf(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);
bool page_pdf_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& pdf,
                    std::string& why);
bool write_page_png(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);

}  // namespace pc
