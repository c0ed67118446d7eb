#include "shell/error_screens.h"

#include <cstdio>
#include <cstring>

#include "catalogue/star_file.h"
#include "platform/console.h"
#include "services/console_services.h"
#include "services/program_exit.h"
#include "sky/graphics_layer.h"

void install_error_handlers() {
    set_math_error_handler(report_math_error);
    set_catalogue_error_handler(report_catalogue_error);
}

int report_math_error(MathErrorRecord& error) {
    if (quiet_arc_cosine(error)) return 1;
    pc::gotoxy(1, 10);
    pc::out_puts("\n TELURA has encountered an internal Math error.\n");
    pc::out_puts(" If problem is reproducable, please send me the details.\n");
    pc::out_puts("\n\nPress a key\n");
    if (pc::getch() == 0) pc::getch();   // an extended key: its scan code too
    cursor_show(true);
    return 0;
}

void report_catalogue_error(const CatalogueErrorRecord& error) {
    close_graphics();
    switch (error.fault) {
        case CatalogueFault::StarFileVersion:
            std::fprintf(stderr, "%s NOT compatible with this version\n", error.path);
            std::fprintf(stderr, "Your version:%1.2f  You need:%1.2f\n", error.version,
                         static_cast<double>(STAR_FILE_MIN_VERSION));
            std::fflush(stderr);
            exit_program(STAR_FILE_VERSION_EXIT);
        case CatalogueFault::CometEccentricity:
            std::fputs(error.line, stdout);
            if (!std::strchr(error.line, '\n')) std::fputc('\n', stdout);
            std::fputs("Eccentricity must be less 1.0\n", stdout);
            std::fflush(stdout);
            exit_program(-1);
    }
    exit_program(-1);
}
