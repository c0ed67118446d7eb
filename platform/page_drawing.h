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
// The system's paper as libpaper finds it (PAPERSIZE, PAPERCONF,
// /etc/papersize); letter when it names none.
Paper system_paper();

constexpr int PNG_DOTS_PER_INCH = 216;

// The page as the bytes of a PDF or of a PNG file; false, with `why`, when
// cairo could not draw it.
bool page_pdf_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& pdf,
                    std::string& why);
bool page_png_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& png,
                    std::string& why);
// Bytes of a page put in place at `path` whole (replace_file: an earlier page
// of that name stays unless the new one is complete; what is there and is not
// a regular file is not replaced); false, with `why`, when they are not.
bool write_page_file(const std::vector<uint8_t>& bytes, const std::string& path, std::string& why);
// Both steps.
bool write_page_pdf(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);
bool write_page_png(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why);

}  // namespace pc
