// The Object Sizes display: two objects of the size list drawn as
// filled discs to one scale, with their diameters, names and ratio.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int SIZE_MARGIN = 20;            // pixels
constexpr size_t SIZE_TEXT_SIZE = 40;      // room for any text below

// Objects 0..28 (the size_object_a and size_object_b settings) in the colours
// of the symbol set; draws the picture on the freshly opened graphics screen
// and returns after a key or mouse button.
int16_t run_object_sizes(int16_t a, int16_t b, int16_t symbol_set);
// Pixels per km on a screen of max_x, max_y: the larger object gets radius R/2.
double size_scale(int max_x, int max_y, double diameter_a, double diameter_b);
char* size_miles_text(double diameter_km, char* buffer);                  // "863,040 Miles"
char* size_ratio_text(double diameter_a, double diameter_b, char* buffer); // "109.1 : 1.0"
