// The graphics adapter and its drawing library, with the driver and mode
// numbers of the PC graphics library. Coordinates are relative to the
// viewport; colours are palette indexes.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pc {

// Drivers and the modes used of each.
enum GraphicsDriver { GR_DETECT = 0, GR_CGA = 1, GR_EGA = 3, GR_EGAMONO = 5, GR_IBM8514 = 6,
                      GR_HERCMONO = 7, GR_VGA = 9, GR_USER_DRIVER = 10 };
// Mode numbers: CGA 1 = 320x200x4 (palette 1), 4 = 640x200x2; EGA 1 = 640x350x16;
// EGA mono 0 = 640x350x2; 8514 0 = 640x480x256, 1 = 1024x768x256; Hercules 0 =
// 720x348x2; VGA 2 = 640x480x16. User drivers: "SVGA256" modes 1..4 = 640x400,
// 640x480, 800x600, 1024x768 (256 colours); "SVGA16" mode 4 = 800x600x16.
enum GraphicsError { GR_OK = 0, GR_NO_INIT = -1, GR_NOT_DETECTED = -2, GR_FILE_NOT_FOUND = -3,
                     GR_INVALID_DRIVER = -4, GR_INVALID_MODE = -10, GR_ERROR = -11,
                     GR_INVALID_FONT = -13 };
enum WriteMode { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };
enum FillPattern { EMPTY_FILL = 0, SOLID_FILL = 1 };
enum TextJustify { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
enum TextFont { DEFAULT_FONT = 0, TRIPLEX_FONT = 1 };

int gr_register_resident_driver(int driver);          // >= 0 on success
int gr_register_resident_font(int font);              // >= 0 on success
// Installs a user driver by name ("SVGA256", "SVGA16"); its detection function
// returns the mode to open. Returns the driver number or an error code.
int gr_install_user_driver(const char* name, int (*detect)());
void gr_detect(int& driver, int& mode);               // proposes VGA mode 2
// Opens graphics (driver GR_DETECT: the installed user driver, else detection).
// On return driver and mode hold what was opened; see gr_result().
void gr_open(int& driver, int& mode, const char* driver_path);
void gr_close();                                      // back to the text screen
int gr_result();                                      // last error, then reset to GR_OK
const char* gr_error_message(int code);

int gr_driver();                                      // of the open mode (0 when closed)
int gr_graph_mode();                                  // its mode number (0 when closed)
int gr_max_x();
int gr_max_y();
void gr_aspect_ratio(int& x_factor, int& y_factor);   // pixels as shown on a 4:3 picture
int gr_max_colour();
int gr_palette_size();
const char* gr_mode_name();
void gr_set_rgb_palette(int index, int red, int green, int blue);   // 0..63 DAC values

void gr_set_colour(int colour);
int gr_colour();
void gr_set_write_mode(int mode);                     // lines: COPY_PUT or XOR_PUT
void gr_set_fill_style(int pattern, int colour);
void gr_put_pixel(int x, int y, int colour);
// The same with a write mode: COPY_PUT, or XOR_PUT to combine with the pixel.
void gr_put_pixel(int x, int y, int colour, int write_mode);
int gr_get_pixel(int x, int y);
void gr_line(int x1, int y1, int x2, int y2);
void gr_rectangle(int left, int top, int right, int bottom);
void gr_bar(int left, int top, int right, int bottom); // filled with the fill style
void gr_circle(int x, int y, int radius);             // aspect-corrected: round on screen
void gr_ellipse(int x, int y, int start_deg, int end_deg, int x_radius, int y_radius);
void gr_fill_ellipse(int x, int y, int x_radius, int y_radius);
void gr_flood_fill(int x, int y, int border_colour);

void gr_set_viewport(int left, int top, int right, int bottom, bool clip);
void gr_get_viewport(int& left, int& top, int& right, int& bottom, bool& clip);
void gr_clear_viewport();
void gr_clear_device();                               // whole screen to colour 0, viewport reset

// Images: a header of width and height (16-bit little-endian each), then one
// byte a pixel, row by row. Putting is clipped like drawing.
size_t gr_image_size(int left, int top, int right, int bottom);
void gr_get_image(int left, int top, int right, int bottom, void* buffer);
void gr_put_image(int left, int top, const void* buffer, int op);

void gr_set_text_justify(int horizontal, int vertical);
// Text sizes: char_size 0 uses the user size (the bitmap font at mult/div
// truncated, at least 1; the stroked font at mult/div, 1/1 one font unit a
// pixel); char_size n >= 1 draws the bitmap font n times and the stroked font
// at n/4. Direction 1 turns the text a quarter turn counter-clockwise.
void gr_set_text_style(int font, int direction, int char_size);  // char_size 0: user size
void gr_set_user_char_size(int mult_x, int div_x, int mult_y, int div_y);
int gr_text_height(const char* text);
int gr_text_width(const char* text);
void gr_out_text_xy(int x, int y, const char* text);

}  // namespace pc
