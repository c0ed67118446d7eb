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

// The paper named "a4", else letter (the settings hold a known name).
Paper paper_named(const std::string& name);

constexpr int PNG_DOTS_PER_INCH = 216;

bool write_page_pdf(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);
bool page_pdf_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& pdf,
                    std::string& why);
bool write_page_png(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);

}  // namespace pc
