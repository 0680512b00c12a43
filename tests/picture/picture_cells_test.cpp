// The graph picture in character cells: one-pixel lines show as braille
// dots, bands as backgrounds, and texts as characters, a text that meets
// another moved to a free row with the texts' order kept.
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
    // The same row, below the middle: the higher one moves up.
    picture->texts.push_back({16, 240, 40, 8, 14, "SCORE"});
    picture->texts.push_back({16, 244, 40, 8, 12, "INDEX"});
    // The same row, above the middle: the lower one moves down.
    picture->texts.push_back({400, 60, 40, 8, 14, "UPPER"});
    picture->texts.push_back({400, 64, 40, 8, 12, "LOWER"});
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    const picture_cell& line = cells[5 * 80 + 10];   // row 5 holds y = 96 .. 115
    EXPECT_EQ(line.foreground, 15);
    EXPECT_GE(line.ch, U'\u2801');
    EXPECT_EQ(cells[20 * 80 + 60].background, 3);
    EXPECT_EQ(cells[20 * 80 + 60].ch, U' ');
    auto text_at = [&](int row, int col) {
        std::string text;
        for (int k = 0; k < 5; ++k)
            text += static_cast<char>(cells[static_cast<size_t>(row * 80 + col + k)].ch);
        return text;
    };
    EXPECT_EQ(text_at(11, 2), "SCORE");
    EXPECT_EQ(text_at(12, 2), "INDEX");
    EXPECT_EQ(text_at(3, 50), "UPPER");
    EXPECT_EQ(text_at(4, 50), "LOWER");
}

}   // namespace
