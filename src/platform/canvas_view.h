// Showing the graph picture on a terminal, in one of three ways chosen once
// at start from what the terminal answers: the kitty graphics protocol,
// sixel, or character cells (braille in 16 colours). The picture fits the
// window whole and keeps its 4:3 shape; after the first showing only the
// part that changed (the clock) is sent again. Output goes straight to the
// terminal; the text screen's writer repaints every cell when it is closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas_cells.h"
#include "platform/canvas_picture.h"
#include "platform/picture_encoding.h"

enum class graphics_way { none, cells, sixel, kitty };

// "auto", "kitty", "sixel" or "cells"; false for anything else.
bool parse_graphics_choice(const std::string& text, std::string& choice);

// The way for what the terminal answered to the kitty query and the primary
// device attributes (replies as read), when the choice is "auto".
graphics_way way_from_replies(const std::string& replies, bool utf8);

// Where the picture stands in a window of columns x rows cells of
// cell_width x cell_height pixels: its size in pixels and in cells, and its
// top left cell (counted from 1). The last row is left free, so that a sixel
// image never scrolls the screen; the picture is at most most_width x
// most_height pixels (what the terminal takes).
struct picture_fit {
    int width = 0, height = 0;
    int columns = 0, rows = 0;
    int first_column = 1, first_row = 1;
};
picture_fit fit_picture(int columns, int rows, int cell_width, int cell_height, int most_width,
                        int most_height);

class canvas_view {
public:
    // Asks the terminal (before the full screen starts) when the choice is
    // "auto"; learns the size of a cell in pixels.
    void choose(const std::string& choice);
    graphics_way way() const { return chosen; }
    bool is_open() const { return open; }

    void start();   // hides the text screen
    void show(const canvas_picture& picture, const pixel_rect& changed, int columns, int rows);
    void redraw(int columns, int rows);   // after a resize
    // What show sends: the whole picture, or when it is on display only
    // the part that changed (nothing when nothing did).
    std::string output_for(const canvas_picture& picture, const pixel_rect& changed, int columns,
                           int rows);
    void stop();   // removes the picture; the caller repaints the text cells

private:
    std::string whole_output(int columns, int rows);
    std::string part_output(const pixel_rect& changed);
    std::string cells_update();
    void learn_cell_size();

    graphics_way chosen = graphics_way::none;
    bool open = false;
    int cell_width = 10, cell_height = 20;
    int most_width = 4096, most_height = 4096;   // of a picture the terminal takes
    picture_fit fit;
    int cells_first_column = 1;
    std::unique_ptr<canvas_picture> last;    // what is on display
    indexed_image scaled;                    // the sixel way's picture as shown
    std::vector<picture_cell> cells_shown;   // the cell way's cells as shown
};
