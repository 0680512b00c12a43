// The graph picture in character cells: one-pixel lines show as braille
// dots, bands as backgrounds, and texts as characters, a text that meets an
// earlier one moved to a free row.
#include <gtest/gtest.h>

#include <memory>

#include "picture/picture_cells.h"

namespace {

TEST(picture_cells, lines_show_as_dots_and_texts_as_characters)
{
    auto picture = std::make_unique<canvas_picture>();
    for (int x = 0; x < canvas_width; ++x)
        picture->pixels[100][x] = 15;   // a one-pixel white line
    for (int y = 200; y < 480; ++y)
        for (int x = 320; x < 640; ++x)
            picture->pixels[y][x] = 3;   // a cyan band
    picture->texts.push_back({16, 240, 40, 8, 14, "SCORE"});
    picture->texts.push_back({16, 244, 40, 8, 12, "INDEX"});   // the same row: moved aside
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    const picture_cell& line = cells[5 * 80 + 10];   // row 5 holds y = 96 .. 115
    EXPECT_EQ(line.foreground, 15);
    EXPECT_GE(line.ch, U'\u2801');
    EXPECT_EQ(cells[20 * 80 + 60].background, 3);
    EXPECT_EQ(cells[20 * 80 + 60].ch, U' ');
    std::string row12, row13;
    for (int col = 0; col < 10; ++col) {
        row12 += static_cast<char>(cells[static_cast<size_t>(12 * 80 + col)].ch);
        row13 += static_cast<char>(cells[static_cast<size_t>(13 * 80 + col)].ch);
    }
    EXPECT_EQ(row12.substr(2, 5), "SCORE");
    EXPECT_EQ(row13.substr(2, 5), "INDEX");
}

}   // namespace
