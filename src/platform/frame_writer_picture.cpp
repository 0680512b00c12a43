// What the frame writer sends for the graph picture: the blank terminal
// under it, the place of an image, the picture's character cells in their
// colours, and the clearing when it goes. The sequences come from terminfo
// as the text screen's do, colours with the same fallback on 8 colours.
// After each, the text cells the writer knows are forgotten, so that the
// next frame sends every cell anew.
#include "codepage/utf8.h"
#include "platform/frame_writer.h"

std::string frame_writer::blank_for_picture()
{
    out.clear();
    set_shape(cursor_shape::hidden);
    reset_pen();
    out += background_of[0];
    out += caps.clear;
    known = false;
    cursor_x = cursor_y = -1;
    return out;
}

std::string frame_writer::place_image(int col, int row)
{
    known = false;
    cursor_x = cursor_y = -1;   // the image leaves the cursor where it ends
    return absolute_move(col - 1, row - 1);
}

// A picture cell's colours on this terminal: on 16 colours as they are; on
// 8, a bright foreground is its dark twin in bold and a bright background
// its dark twin.
frame_writer::pen frame_writer::picture_pen(uint8_t foreground, uint8_t background) const
{
    pen p;
    p.foreground = caps.colours >= 16 ? foreground : foreground & 7;
    p.bold = caps.colours < 16 && (foreground & 8) != 0;
    p.background = caps.colours >= 16 ? background : background & 7;
    p.known = true;
    return p;
}

std::string frame_writer::cells_of_picture(const std::vector<picture_cell>& cells,
                                           const std::vector<picture_cell>& on_terminal,
                                           int columns_of_picture, int first_row, int first_column)
{
    out.clear();
    known = false;
    current.known = false;   // the colours in effect are not known: reset first
    int next_index = -1;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (on_terminal.size() == cells.size() && cells[i] == on_terminal[i])
            continue;
        const int index = static_cast<int>(i);
        if (index != next_index || index % columns_of_picture == 0)
            out += absolute_move(first_column - 1 + index % columns_of_picture,
                                 first_row - 1 + index / columns_of_picture);
        set_pen(picture_pen(cells[i].foreground, cells[i].background));
        out += utf8_of(cells[i].ch);
        next_index = index + 1;
    }
    if (!out.empty())
        out += caps.sgr0;
    current.known = false;
    cursor_x = cursor_y = -1;
    return out;
}

std::string frame_writer::clear_after_picture()
{
    out.clear();
    reset_pen();
    out += caps.clear;
    known = false;
    cursor_x = cursor_y = -1;
    return out;
}
