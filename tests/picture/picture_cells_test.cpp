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

// A text's bytes are code-page characters, as on the text screen: a course
// name holding a control byte shows its sign and never reaches the terminal
// as the control itself.
TEST(picture_cells, texts_show_their_code_page_characters)
{
    auto picture = std::make_unique<canvas_picture>();
    picture->texts.push_back({0, 0, 32, 8, 15, std::string("A\x1b\x82\xdb")});
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    EXPECT_EQ(cells[0].ch, U'A');
    EXPECT_EQ(cells[1].ch, U'\u2190');   // the arrow the screens show for 0x1b
    EXPECT_EQ(cells[2].ch, U'\u00e9');
    EXPECT_EQ(cells[3].ch, U'\u2588');
}

}   // namespace
