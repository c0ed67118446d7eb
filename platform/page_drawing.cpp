// Each strike of a pin leaves a round dot of ink that lets through half the
// light; dots struck again on the same place, or overlapping ones of another
// print line, come out darker. One row of dots of one strike count is
// stroked as a single path (runs of dots become round-capped lines), so
// neighbouring dots of one strike do not darken each other.
#include "platform/page_drawing.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifndef __EMSCRIPTEN__
#include <paper.h>
#endif

#include "platform/file_replacement.h"
#include "platform/web_page.h"

namespace pc {

namespace {

constexpr double INK = 0.5;             // share of the light one strike takes away
constexpr int DARKEST = 12;             // more strikes than this look the same
constexpr double MARGIN = 18;           // points: a quarter inch around the picture
constexpr double POINTS_ACROSS = 72.0 / 120;   // one column
constexpr double POINTS_DOWN = 72.0 / 216;     // one row

double ink_of(int strikes) { return 1 - std::pow(1 - INK, strikes); }

void draw_page(cairo_t* cr, const PrintedPage& page, const Paper& paper) {
    const double width = page.width * POINTS_ACROSS, length = page.length * POINTS_DOWN;
    double scale = 1;
    if (width > 0) scale = std::min(scale, (paper.width - 2 * MARGIN) / width);
    if (length > 0) scale = std::min(scale, (paper.height - 2 * MARGIN) / length);
    cairo_translate(cr, (paper.width - scale * width) / 2, (paper.height - scale * length) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, PrintedPage::DOT_ROWS * POINTS_DOWN);   // the pin's diameter

    std::vector<int> levels;
    for (const auto& [row, line] : page.strikes) {
        const double y = (row + PrintedPage::DOT_ROWS / 2.0) * POINTS_DOWN;
        levels.clear();
        for (uint16_t n : line)
            if (n) levels.push_back(std::min<int>(n, DARKEST));
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        int below = 0;
        for (int level : levels) {
            // Every dot struck at least `level` times gets the strikes from
            // `below` up to `level`.
            const int columns = static_cast<int>(line.size());
            for (int c = 0; c < columns;) {
                if (std::min<int>(line[static_cast<size_t>(c)], DARKEST) < level) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end + 1 < columns && std::min<int>(line[static_cast<size_t>(end + 1)], DARKEST) >= level)
                    ++end;
                cairo_move_to(cr, (c + 0.5) * POINTS_ACROSS, y);
                cairo_line_to(cr, (end + 0.5) * POINTS_ACROSS, y);
                c = end + 1;
            }
            cairo_set_source_rgba(cr, 0, 0, 0, 1 - (1 - ink_of(level)) / (1 - ink_of(below)));
            cairo_stroke(cr);
            below = level;
        }
    }
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool finish_pdf(cairo_surface_t* surface, const PrintedPage& page, const Paper& paper,
                std::string& why) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "TELURA");
    cairo_t* cr = cairo_create(surface);
    draw_page(cr, page, paper);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    why = std::string("cannot draw the printed page: ") + cairo_status_to_string(status);
    return false;
}

}  // namespace

Paper paper_named(const std::string& name) {
    if (name == "a4") return Paper{595.2756, 841.8898};    // 210 x 297 mm
    return Paper{};
}

Paper system_paper() {
#ifdef __EMSCRIPTEN__
    return paper_named(page_paper_name());   // a browser has no system paper: its language tells
#else
    Paper paper;
    paperinit();
    char* name = systempapername();
    const struct paper* size = name ? paperinfo(name) : nullptr;
    if (size && paperpswidth(size) > 0 && paperpsheight(size) > 0) {
        // Letter and A4 at their exact sizes; libpaper's are whole points.
        const std::string known = papername(size);
        if (known == "a4" || known == "letter") paper = paper_named(known);
        else paper = Paper{paperpswidth(size), paperpsheight(size)};
    }
    std::free(name);
    paperdone();
    return paper;
#endif
}

bool page_pdf_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& pdf,
                    std::string& why) {
    pdf.clear();
    return finish_pdf(cairo_pdf_surface_create_for_stream(append_bytes, &pdf, paper.width, paper.height),
                      page, paper, why);
}

bool page_png_bytes(const PrintedPage& page, const Paper& paper, std::vector<uint8_t>& png,
                    std::string& why) {
    // The paper is an alpha channel, opaque where white; each dot takes
    // away its share of the light. Cairo writes it as an 8-bit grey PNG.
    png.clear();
    const double per_point = PNG_DOTS_PER_INCH / 72.0;
    const int width = static_cast<int>(std::lround(paper.width * per_point));
    const int height = static_cast<int>(std::lround(paper.height * per_point));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_scale(cr, per_point, per_point);
    draw_page(cr, page, paper);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_status(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png_stream(surface, append_bytes, &png);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    why = std::string("cannot draw the printed page: ") + cairo_status_to_string(status);
    return false;
}

bool write_page_file(const std::vector<uint8_t>& bytes, const std::string& path, std::string& why) {
    if (replace_file(path, bytes.data(), bytes.size())) return true;
    why = "cannot write the printed page " + path + ": " + std::strerror(errno);
    return false;
}

bool write_page_pdf(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why) {
    std::vector<uint8_t> pdf;
    return page_pdf_bytes(page, paper, pdf, why) && write_page_file(pdf, path, why);
}

bool write_page_png(const PrintedPage& page, const Paper& paper, const std::string& path,
                    std::string& why) {
    std::vector<uint8_t> png;
    return page_png_bytes(page, paper, png, why) && write_page_file(png, path, why);
}

}  // namespace pc
