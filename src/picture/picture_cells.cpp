// The graph picture in character cells (see picture_cells.h). What it keeps
// true: the texts keep their top-to-bottom order on the rows, and a text
// meets an earlier one only where no row near its own is free.
#include "picture/picture_cells.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

#include "codepage/cp437.h"

namespace {

// Braille dot bits by (column, row) of the 2 x 4 dots.
const unsigned braille_bit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

int span_start(int index, int count, int length)
{
    return static_cast<int>(static_cast<long>(index) * length / count);
}

// The texts' boxes, pixel by pixel: the colour of the text whose box holds
// the pixel, plus one (0 where no text stands). The texts are written as
// characters, one row of cells each, so no pixel in a box becomes a dot: a
// text that does not sit on a cell row, or is not as wide as its
// characters, would leave fragments of its letters beside them.
std::vector<uint8_t> text_boxes_of(const canvas_picture& picture)
{
    std::vector<uint8_t> boxes(static_cast<size_t>(canvas_width * canvas_height), 0);
    for (const canvas_text& text : picture.texts) {
        const int left = std::max(text.left, 0),
                  right = std::min(text.left + text.width, canvas_width);
        const int top = std::max(text.top, 0),
                  bottom = std::min(text.top + text.height, canvas_height);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                boxes[static_cast<size_t>(y * canvas_width + x)] =
                    static_cast<uint8_t>((text.colour & 15) + 1);
    }
    return boxes;
}

// The cell of the pixels x0 .. x1 by y0 .. y1. Its background is the colour
// of most of them, the letters of the texts left out (a pixel in a box in the
// text's colour); its dots show the rarest other colour of those outside the
// texts' boxes.
picture_cell cell_of(const canvas_picture& picture, const std::vector<uint8_t>& text_boxes, int x0,
                     int x1, int y0, int y1)
{
    auto box_at = [&](int x, int y) {
        return text_boxes[static_cast<size_t>(y * canvas_width + x)];
    };
    int counts[16] = {}, under_counts[16] = {}, all_counts[16] = {};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int colour = picture.pixels[y][x] & 15;
            ++all_counts[colour];
            if (box_at(x, y) == 0)
                ++counts[colour];
            else if (box_at(x, y) != colour + 1)
                ++under_counts[colour];   // the picture under a text, between its letters
        }
    int background_counts[16];
    bool any = false;
    for (int c = 0; c < 16; ++c) {
        background_counts[c] = counts[c] + under_counts[c];
        any = any || background_counts[c] > 0;
    }
    if (!any)   // letters only
        std::copy(std::begin(all_counts), std::end(all_counts), background_counts);
    int background = 0;
    for (int c = 1; c < 16; ++c)
        if (background_counts[c] > background_counts[background])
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
                    if (picture.pixels[y][x] == dots && box_at(x, y) == 0) {
                        pattern |= braille_bit[row][col];
                        break;
                    }
        }
    }
    cell.ch = static_cast<char32_t>(0x2800 + pattern);
    cell.foreground = static_cast<uint8_t>(dots);
    return cell;
}

// The texts of one top edge: one line of characters, placed as a whole.
using text_line = std::vector<const canvas_text*>;

// The texts' lines in the order of their top edges, each line's texts in
// the order they were drawn.
std::vector<text_line> lines_of(const std::vector<canvas_text>& texts)
{
    std::map<int, text_line> by_top;
    for (const canvas_text& text : texts)
        by_top[text.top].push_back(&text);
    std::vector<text_line> lines;
    for (auto& [top, line] : by_top)
        lines.push_back(std::move(line));
    return lines;
}

// The first column of a text's characters, centred on its box.
int first_column_of(const canvas_text& text, int columns)
{
    const int length = static_cast<int>(text.text.size());
    const int middle_x = text.left + text.width / 2;
    return std::clamp(middle_x * columns / canvas_width - length / 2, 0,
                      std::max(0, columns - length));
}

// The cell row of a line's middle.
int home_row_of(const text_line& line, int rows)
{
    const canvas_text& text = *line.front();
    return std::clamp((text.top + text.height / 2) * rows / canvas_height, 0, rows - 1);
}

bool line_fits(const text_line& line, int row, const std::vector<bool>& lettered, int columns,
               int last_row)
{
    if (row < 0 || row > last_row)
        return false;
    for (const canvas_text* text : line) {
        const int first = first_column_of(*text, columns);
        const int end = std::min(columns, first + static_cast<int>(text->text.size()));
        for (int col = first; col < end; ++col)
            if (lettered[static_cast<size_t>(row * columns + col)])
                return false;
    }
    return true;
}

// A text's characters, one a cell, on the row; its blanks clear the dots
// under them, and the cells keep their background.
void write_text(std::vector<picture_cell>& cells, std::vector<bool>& lettered,
                const canvas_text& text, int row, int columns)
{
    const int length = static_cast<int>(text.text.size());
    const int first = first_column_of(text, columns);
    for (int i = 0; i < length && first + i < columns; ++i) {
        const size_t at = static_cast<size_t>(row * columns + first + i);
        lettered[at] = true;
        picture_cell& cell = cells[at];
        cell.ch = cp437_to_unicode(static_cast<uint8_t>(text.text[static_cast<size_t>(i)]));
        cell.foreground = text.colour;
        if (cell.foreground == cell.background)
            cell.background = text.colour == 0 ? 15 : 0;
    }
}

// A line on the row of its middle, or on the nearest row in the order of
// `offsets` where it meets no line placed before it (on its own row when
// none is free), never below `last_row`.
void place_line(std::vector<picture_cell>& cells, std::vector<bool>& lettered,
                const text_line& line, const int (&offsets)[5], int columns, int rows, int last_row)
{
    const int home_row = std::min(home_row_of(line, rows), last_row);
    int row = home_row;
    for (int offset : offsets)
        if (line_fits(line, home_row + offset, lettered, columns, last_row)) {
            row = home_row + offset;
            break;
        }
    for (const canvas_text* text : line)
        write_text(cells, lettered, *text, row, columns);
}

}   // namespace

std::vector<picture_cell> picture_cells(const canvas_picture& picture, int columns, int rows)
{
    std::vector<picture_cell> cells(static_cast<size_t>(columns * rows));
    const std::vector<uint8_t> text_boxes = text_boxes_of(picture);
    for (int row = 0; row < rows; ++row) {
        const int y0 = span_start(row, rows, canvas_height),
                  y1 = span_start(row + 1, rows, canvas_height);
        for (int col = 0; col < columns; ++col) {
            const int x0 = span_start(col, columns, canvas_width);
            const int x1 = span_start(col + 1, columns, canvas_width);
            cells[static_cast<size_t>(row * columns + col)] =
                cell_of(picture, text_boxes, x0, x1, y0, y1);
        }
    }
    // The lines above the middle are placed from the top down, each moved
    // down out of the way of those above it; the lines below from the
    // bottom up, each moved up: so the rows keep the texts' order. The
    // bottom line (the key help, or a message in its place) and the lines
    // beside it keep the last row to themselves, whatever stands there.
    const std::vector<text_line> lines = lines_of(picture.texts);
    if (lines.empty())
        return cells;
    const int lowest_top = lines.back().front()->top;
    auto last_row_of = [&](const text_line& line) {
        return line.front()->top + line.front()->height > lowest_top ? rows - 1 : rows - 2;
    };
    const auto lower = std::find_if(lines.begin(), lines.end(), [](const text_line& line) {
        return line.front()->top + line.front()->height / 2 >= canvas_height / 2;
    });
    std::vector<bool> lettered(cells.size(), false);
    for (auto line = lines.begin(); line != lower; ++line)
        place_line(cells, lettered, *line, {0, 1, -1, 2, -2}, columns, rows, last_row_of(*line));
    for (auto line = lines.rbegin(); line.base() != lower; ++line)
        place_line(cells, lettered, *line, {0, -1, 1, -2, 2}, columns, rows, last_row_of(*line));
    return cells;
}
