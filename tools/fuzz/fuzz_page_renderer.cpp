// libFuzzer target: any bytes sent to a page printer are read into pages
// and drawn as PDF and PNG without a crash, a leak or undefined behaviour.
// Built and run with the other fuzz targets (tools/fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/escp_interpreter.h"
#include "platform/page_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pc::EscpInterpreter printer;
    const pc::Paper paper{108, 108};           // 1.5 inch: every page is made to fit, and runs stay fast
    int drawn = 0;
    auto draw = [&] {
        if (drawn++ >= 2) return;            // two pages an input keep the runs fast
        std::vector<uint8_t> pdf, png;
        std::string why;
        pc::page_pdf_bytes(printer.page(), paper, pdf, why);
        pc::page_png_bytes(printer.page(), paper, png, why);
    };
    for (size_t i = 0; i < size; ++i)
        if (printer.feed(data[i])) draw();
    if (printer.page_unfinished()) draw();
    printer.end_job();
    return 0;
}
