// The picture of the graph screens: 640 x 480 pixels, each a colour number
// of the standard 16-colour palette, and the texts that stand on it (for the
// character-cell way, which writes them as characters so that they stay
// readable). Pure data: no terminal and no file in here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int canvas_width = 640;
constexpr int canvas_height = 480;

// A text on the picture: its box in pixels (left, top, width, height) and
// its colour.
struct canvas_text {
    int left = 0, top = 0, width = 0, height = 0;
    uint8_t colour = 15;
    std::string text;
};

// A rectangle of pixels, edges included; empty when right < left.
struct pixel_rect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left || bottom < top; }
};

struct canvas_picture {
    uint8_t pixels[canvas_height][canvas_width] = {};
    std::vector<canvas_text> texts;
};

// The red, green and blue of each colour number (0 black .. 15 white).
struct palette_colour {
    uint8_t red, green, blue;
};
// Colour numbers: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, and the same + 8 bright.
extern const palette_colour standard_palette[16];
