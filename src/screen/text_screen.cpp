// The cells of the text screen and the text cursor. Cell (col, row) is cell
// (row - 1) * 80 + (col - 1); a run past column 80 goes on at the next row.
#include "screen/screen.h"

namespace {

int cell_index(int col, int row)
{
    return (row - 1) * screen_columns + (col - 1);
}

bool on_screen(int index)
{
    return index >= 0 && index < screen_cell_count;
}

}   // namespace

void put_char(int col, int row, uint8_t ch)
{
    const int index = cell_index(col, row);
    if (on_screen(index))
        screen.cells[index].ch = ch;
}

uint8_t get_char(int col, int row)
{
    const int index = cell_index(col, row);
    return on_screen(index) ? screen.cells[index].ch : ' ';
}

uint8_t get_attr(int col, int row)
{
    const int index = cell_index(col, row);
    return on_screen(index) ? screen.cells[index].attr : 0;
}

void clear_screen(uint8_t attr)
{
    for (screen_cell& cell : screen.cells)
        cell = screen_cell{' ', attr};
}

void place_cursor(int col, int row)
{
    screen.cursor_col = col;
    screen.cursor_row = row;
}

void set_cursor_shape(cursor_shape shape)
{
    screen.shape = shape;
}

void show_screen()
{
    platform().show(screen.cells, screen.cursor_col, screen.cursor_row, screen.shape);
}
