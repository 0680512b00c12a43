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

// A text that straddles two cell rows and half a column: its characters
// stand on one row, and none of the cells its box touches shows dots of its
// letters; the line that passes just above the text still shows whole.
TEST(picture_cells, a_text_off_the_cell_grid_leaves_no_dots_of_its_letters)
{
    auto picture = std::make_unique<canvas_picture>();
    for (int x = 0; x < canvas_width; ++x)
        picture->pixels[370][x] = 15;                        // row 19 holds y = 364.8 .. 383.9
    const canvas_text index{292, 380, 40, 8, 12, "INDEX"};   // y = 380 .. 387, x = 292 .. 331
    for (int y = index.top; y < index.top + index.height; ++y)
        for (int x = index.left; x < index.left + index.width; ++x)
            if ((x + y) % 2 == 0)
                picture->pixels[y][x] = index.colour;   // the letters' pixels
    picture->texts.push_back(index);
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    auto at = [&](int row, int col) { return cells[static_cast<size_t>(row * 80 + col)]; };
    const char32_t line_dots = U'\u2812';   // the second dot row of both columns
    for (int col = 0; col < 80; ++col) {
        EXPECT_EQ(at(19, col).ch, line_dots) << "row 19, column " << col;
        EXPECT_EQ(at(19, col).foreground, 15) << "row 19, column " << col;
        const char32_t below =
            col >= 37 && col < 42 ? static_cast<char32_t>("INDEX"[col - 37]) : U' ';
        EXPECT_EQ(at(20, col).ch, below) << "row 20, column " << col;
    }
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
