// The graph picture drawn into character cells, for terminals that show no
// pixels: each cell is a braille pattern of 2 x 4 dots in one colour over a
// background colour, so that curves, bands and the cross can be told apart,
// and the picture's texts are written over it as characters. The terminal's
// bytes for them are the frame writer's.
#pragma once

#include <string>
#include <vector>

#include "picture/canvas_picture.h"

struct picture_cell {
    char32_t ch = U' ';
    uint8_t foreground = 15, background = 0;   // colour numbers 0 .. 15
    bool operator==(const picture_cell& o) const
    {
        return ch == o.ch && foreground == o.foreground && background == o.background;
    }
    bool operator!=(const picture_cell& o) const { return !(*this == o); }
};

// The picture over columns x rows cells, row after row. A cell's background
// is its most common colour and its dots show the rarest other colour, so a
// one-pixel line in a cell always shows. The texts of one top edge go on
// one row, in the order of their top edges, the bottom one on the last row;
// the pixels under a text's box never show as dots, so that the cells it
// touches show its characters, or what else the picture has there, and no
// pieces of its letters.
std::vector<picture_cell> picture_cells(const canvas_picture& picture, int columns, int rows);
