// The two fonts of the graph screens, converted at build time from Debian's
// font packages: an 8 x 8 console font (console-setup-linux) for all plain
// text and a stroked Roman triplex (hershey-fonts-data) for the title. Both
// cover the printable ASCII characters 32 .. 126.
#pragma once

#include <cstdint>

constexpr int font_first_char = 32;
constexpr int font_char_count = 95;

// Row bytes of each character, top row first, bit 7 the leftmost pixel.
extern const uint8_t bitmap_font[font_char_count][8];

// A stroked glyph: its left and right extent and its points in font units
// (y down, the baseline at 9, the cap line at -12); a point of pen_up
// lifts the pen before the next one.
struct stroke_glyph {
    int8_t left, right;
    uint16_t first_point, point_count;
};
struct stroke_point {
    int8_t x, y;
};
constexpr int8_t pen_up = -128;
extern const stroke_glyph title_glyphs[font_char_count];
extern const stroke_point title_points[];
