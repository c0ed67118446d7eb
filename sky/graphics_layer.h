// The graphics layer every graphic display draws through: adapter choice and
// opening, the program's screen context, colour mapping for two- and four-colour
// adapters, pixels with exclusive or, justified scaled text, and the grey
// ramp colour of a star on 256-colour screens.
#pragma once
#include <cstdint>

#include "platform/graphics_device.h"   // the font and justification names of TextStyle
#include "services/colours.h"
#include "services/setting_types.h"

// The adapter the options chose: a forced display (None: the detected one)
// and the SuperVGA mode (1..4: the 256-colour driver, its grey and blue ramps).
struct GraphicsChoice {
    ForcedDisplay forced_display = ForcedDisplay::None;
    int16_t svga_mode = 0;
};

// The last result of star_colour_index, for the magnitude, cutoff and
// brightest star it was computed for.
struct StarColourMemo {
    double magnitude = -9999.0, faintest = 0.0, brightest = 0.0;
    int16_t result = 16;
};

// What the program keeps of its screen for the run, handed to every opening.
// What the open mode is (driver, mode, size, aspect, colours, name) the
// graphics device knows, and the layers ask it when they need it.
struct GraphicsContext {
    GraphicsChoice choice;         // as the drivers were registered; every opening uses it
    char mode_name[40] = "";       // the mode the last opening opened and its colours,
    int16_t colour_count = 0;      //   for the program information on the text screen
    StarColourMemo star_colour;    // star_colour_index's last result
};

// Registers the drivers of the choice and keeps it in `graphics` for
// open_graphics: 0, or -1 after its message.
int16_t register_graphics_drivers(GraphicsContext& graphics, const GraphicsChoice& choice);
// Opens the choice's screen (the grey ramp loaded when the choice has it) and
// notes its mode: 0, or -1 when the adapter cannot be opened.
int16_t open_graphics(GraphicsContext& graphics);
void close_graphics();
void clear_graphics();
int16_t svga_detect_mode(const GraphicsChoice& choice);   // mode handed to the SuperVGA user drivers
// The choice has the 256-colour palette with the grey ramp of the stars.
bool grey_ramp_chosen(const GraphicsChoice& choice);

// Driver and mode for the choice's forced display (none: the detected pair,
// where adapters other than VGA, EGA, CGA, Hercules and EGA mono become CGA mode 1).
void choose_graphics_driver(const GraphicsChoice& choice, int detected_driver, int detected_mode,
                            int& driver, int& mode);

// The open mode as the graphics device reports it.
double screen_aspect();                       // y aspect factor / x aspect factor
int16_t screen_colour_count();                // larger of palette size and largest colour + 1

int16_t map_colour(int16_t colour);           // program colour -> colour of the open mode
int16_t map_text_colour(int16_t colour);      // the different mapping draw_text uses
// write_mode pc::COPY_PUT, or pc::XOR_PUT to combine with the screen by exclusive or.
void plot_pixel(int16_t x, int16_t y, int16_t colour, int16_t write_mode);
void set_draw_colour(int16_t colour);
void set_fill_style(int16_t pattern, int16_t colour);
void flood_fill(int16_t x, int16_t y, int16_t border_colour);

// How draw_text writes a text, always left to right, and measure_text measures it.
struct TextStyle {
    int16_t font;         // pc::DEFAULT_FONT (the 8x8 bitmap font) or pc::TRIPLEX_FONT (stroked)
    int16_t mult, div;    // size: mult / div of the font's own; CGA halves it again
    int16_t horizontal;   // pc::LEFT_TEXT, pc::CENTER_TEXT or pc::RIGHT_TEXT of x
    int16_t vertical;     // pc::BOTTOM_TEXT, pc::CENTER_TEXT or pc::TOP_TEXT at y
    int16_t colour;       // a program colour, mapped as map_text_colour does
};

void draw_text(int16_t x, int16_t y, const char* text, const TextStyle& style);
// Pixel height and width the text would have in the style's font and size
// (justification and colour play no part). Unlike draw_text it does not halve
// the size on CGA.
void measure_text(const char* text, const TextStyle& style, int16_t& height, int16_t& width);
void draw_diamond(int16_t x, int16_t y, int16_t r, int16_t write_mode);

// 16..55 on the grey ramp, from `brightest`, the brightest star loaded (16),
// to `faintest`. A run of stars of about the same magnitude (within 0.005)
// takes the last result, kept in `memo`.
int16_t star_colour_index(StarColourMemo& memo, double magnitude, double faintest, double brightest);
