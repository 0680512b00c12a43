// Showing the graph picture on a terminal, in one of three ways chosen from
// what the terminal answers: the kitty graphics protocol, sixel, or
// character cells (braille in 16 colours). The picture fits the window whole
// and keeps its 4:3 shape; after the first showing only the part that
// changed (the clock) is sent again. The view writes nothing itself: it
// returns the bytes, made with the frame writer's terminfo sequences, for
// the backend's one writer to send.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "picture/canvas_picture.h"
#include "picture/picture_cells.h"
#include "picture/picture_encoding.h"
#include "platform/frame_writer.h"
#include "platform/terminal_questions.h"

// "auto", "kitty", "sixel" or "cells"; false for anything else.
bool parse_graphics_choice(const std::string& text, std::string& choice);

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

// The way of one opening of the picture: a pixel way that would show it
// below 0.8 of its size (narrower than 512 pixels) gives way to the cells,
// whose texts are the terminal's own and so readable, where the cells can
// be shown and the pixel way was not asked for by name.
graphics_way way_for_window(graphics_way chosen, bool asked_by_name, bool cells_shown_too,
                            const picture_fit& fit);

// What the way is chosen from: the choice of the command line, the
// terminal's replies to the questions asked of it, whether its characters
// are UTF-8 (by the locale, or by the terminal's own answer) and whether
// that is known (false when the terminal did not answer the question), and
// the pixels of a cell as the window's size tells them (0 when it does not).
struct graphics_facts {
    std::string choice = "auto";
    std::string replies;
    bool utf8 = false;
    bool utf8_known = true;
    int cell_width = 0, cell_height = 0;
};

class canvas_view {
public:
    void choose(const graphics_facts& facts);
    graphics_way way() const { return chosen; }
    // Why there is no way, for the message line; empty when there is one.
    std::string refusal() const;
    bool is_open() const { return open; }

    // The bytes that hide the text screen under the picture; the way of
    // this opening is decided for the window's columns x rows.
    std::string start(int columns, int rows, frame_writer& writer);
    graphics_way way_shown() const { return showing; }
    // The whole picture, or when it is on display only the part that
    // changed (nothing when nothing did).
    std::string output_for(const canvas_picture& picture, const pixel_rect& changed, int columns,
                           int rows, frame_writer& writer);
    std::string redraw(int columns, int rows, frame_writer& writer);   // after a resize
    // The bytes that take the picture away; the caller repaints the text.
    std::string stop(frame_writer& writer);

private:
    std::string whole_output(int columns, int rows, frame_writer& writer);
    std::string part_output(const pixel_rect& changed, frame_writer& writer);
    std::string sixel_part(const pixel_rect& changed, frame_writer& writer);
    std::string cells_update(frame_writer& writer);

    graphics_way chosen = graphics_way::none;
    graphics_way showing = graphics_way::none;   // the way of this opening
    bool asked_by_name = false, cells_shown_too = false, utf8_known = true;
    bool open = false;
    int cell_width = 10, cell_height = 20;
    int most_width = 4096, most_height = 4096;   // of a picture the terminal takes
    picture_fit fit;
    int cells_first_column = 1;
    std::unique_ptr<canvas_picture> last;    // what is on display
    indexed_image scaled;                    // the sixel way's picture as shown
    std::vector<picture_cell> cells_shown;   // the cell way's cells as shown
};
