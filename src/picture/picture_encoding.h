// Turning the graph picture into what a terminal shows: scaling it to the
// terminal's pixels, a sixel image (our own encoder: 16 colour registers,
// run-length coded), and kitty graphics commands. Pure functions of the
// pixels, so that they are tested on their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/canvas_picture.h"

// Colour numbers of a picture of width x height pixels, row after row.
struct indexed_image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// The region (left, top, width, height) of the picture scaled to width x
// height target pixels. Each target pixel takes the colour that is rarest in
// the source pixels it covers, so that one-pixel lines and the strokes of
// text stay visible when the picture is made smaller.
indexed_image scale_region(const canvas_picture& picture, int left, int top, int width, int height,
                           int target_width, int target_height);

// A complete sixel image (DCS ... ST) with the standard palette in its
// 16 registers.
std::string encode_sixel(const indexed_image& image);

// Base64 of bytes, as the kitty graphics protocol carries its data.
std::string base64(const std::vector<uint8_t>& bytes);

// The kitty command that shows a PNG as image `id` over columns x rows
// cells at the cursor, in chunks of at most 4096 characters.
std::string kitty_show_png(const std::vector<uint8_t>& png, int id, int columns, int rows);
// The kitty command that takes image `id` off the screen and forgets it.
std::string kitty_delete(int id);
// The kitty command that replaces a rectangle of image `id` with RGB pixels
// of the picture's colours: a frame edit whose every chunk names its action
// and frame (a=f,r=1), then the command that shows the edited frame.
std::string kitty_replace_rect(const canvas_picture& picture, int id, const pixel_rect& rect);
