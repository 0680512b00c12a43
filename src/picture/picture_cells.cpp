// The graph picture in character cells (see picture_cells.h).
#include "picture/picture_cells.h"

#include <algorithm>

namespace {

// Braille dot bits by (column, row) of the 2 x 4 dots.
const unsigned braille_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

int span_start(int index, int count, int length)
{
    return static_cast<int>(static_cast<long>(index) * length / count);
}

picture_cell cell_of(const canvas_picture& picture, int x0, int x1, int y0, int y1)
{
    int counts[16] = {};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ++counts[picture.pixels[y][x] & 15];
    int background = 0;
    for (int c = 1; c < 16; ++c)
        if (counts[c] > counts[background])
            background = c;
    int dots = -1;
    for (int c = 0; c < 16; ++c)
        if (c != background && counts[c] > 0 && (dots < 0 || counts[c] < counts[dots]))
            dots = c;
    picture_cell cell;
    cell.background = static_cast<uint8_t>(background);
    if (dots < 0)
        return cell;
    unsigned pattern = 0;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 2; ++col) {
            const int dx0 = x0 + (x1 - x0) * col / 2, dx1 = x0 + (x1 - x0) * (col + 1) / 2;
            const int dy0 = y0 + (y1 - y0) * row / 4, dy1 = y0 + (y1 - y0) * (row + 1) / 4;
            for (int y = dy0; y < dy1 && !(pattern & braille_bit[row][col]); ++y)
                for (int x = dx0; x < dx1; ++x)
                    if (picture.pixels[y][x] == dots) {
                        pattern |= braille_bit[row][col];
                        break;
                    }
        }
    }
    cell.ch = static_cast<char32_t>(0x2800 + pattern);
    cell.foreground = static_cast<uint8_t>(dots);
    return cell;
}

// A text's characters, one a cell, centred on its box, on the cell row of
// its middle, or on the nearest row where it meets no earlier text; its
// blanks clear the dots under them, and the cells keep their background.
void write_text(std::vector<picture_cell>& cells, std::vector<bool>& lettered,
                const canvas_text& text, int columns, int rows)
{
    const int length = static_cast<int>(text.text.size());
    const int middle_x = text.left + text.width / 2, middle_y = text.top + text.height / 2;
    const int home_row = std::clamp(middle_y * rows / canvas_height, 0, rows - 1);
    const int first = std::clamp(middle_x * columns / canvas_width - length / 2, 0,
                                 std::max(0, columns - length));
    auto free_row = [&](int row) {
        if (row < 0 || row >= rows)
            return false;
        for (int col = first; col < std::min(columns, first + length); ++col)
            if (lettered[static_cast<size_t>(row * columns + col)])
                return false;
        return true;
    };
    int row = home_row;
    for (int offset : {0, 1, -1, 2, -2})
        if (free_row(home_row + offset)) {
            row = home_row + offset;
            break;
        }
    for (int i = 0; i < length && first + i < columns; ++i) {
        const size_t at = static_cast<size_t>(row * columns + first + i);
        lettered[at] = true;
        picture_cell& cell = cells[at];
        cell.ch = static_cast<unsigned char>(text.text[static_cast<size_t>(i)]);
        cell.foreground = text.colour;
        if (cell.foreground == cell.background)
            cell.background = text.colour == 0 ? 15 : 0;
    }
}

}   // namespace

std::vector<picture_cell> picture_cells(const canvas_picture& picture, int columns, int rows)
{
    std::vector<picture_cell> cells(static_cast<size_t>(columns * rows));
    for (int row = 0; row < rows; ++row) {
        const int y0 = span_start(row, rows, canvas_height),
                  y1 = span_start(row + 1, rows, canvas_height);
        for (int col = 0; col < columns; ++col) {
            const int x0 = span_start(col, columns, canvas_width);
            const int x1 = span_start(col + 1, columns, canvas_width);
            cells[static_cast<size_t>(row * columns + col)] = cell_of(picture, x0, x1, y0, y1);
        }
    }
    std::vector<bool> lettered(cells.size(), false);
    for (const canvas_text& text : picture.texts)
        write_text(cells, lettered, text, columns, rows);
    return cells;
}
