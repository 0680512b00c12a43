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

// A text that straddles two cell rows and half a column, and one whose box
// is wider than its characters and fills its row but for the frame's line:
// the characters stand on one row, and none of the cells the boxes touch
// shows dots of the letters, or takes their colour for its own; the lines
// just beside the texts still show whole.
TEST(picture_cells, a_text_off_the_cell_grid_leaves_no_dots_of_its_letters)
{
    auto picture = std::make_unique<canvas_picture>();
    for (int x = 0; x < canvas_width; ++x) {
        picture->pixels[0][x] = 15;     // the frame: row 0 holds y = 0 .. 18
        picture->pixels[370][x] = 15;   // row 19 holds y = 364 .. 383
    }
    const canvas_text texts[] = {
        {292, 380, 40, 8, 12, "INDEX"},   // y = 380 .. 387, x = 292 .. 331
        {100, 1, 60, 18, 15, "TITLE"},    // y = 1 .. 18, x = 100 .. 159
    };
    for (const canvas_text& text : texts) {
        for (int y = text.top; y < text.top + text.height; ++y)
            for (int x = text.left; x < text.left + text.width; ++x)
                if ((x + y) % 2 == 0)
                    picture->pixels[y][x] = text.colour;   // the letters' pixels
        picture->texts.push_back(text);
    }
    const std::vector<picture_cell> cells = picture_cells(*picture, 80, 25);
    auto at = [&](int row, int col) { return cells[static_cast<size_t>(row * 80 + col)]; };
    auto letter = [](const char* text, int first, int col) {
        return col >= first && col < first + 5 ? static_cast<char32_t>(text[col - first]) : U'\0';
    };
    const char32_t frame_dots = U'\u2809', line_dots = U'\u2812';   // the first and second dot rows
    for (int col = 0; col < 80; ++col) {
        SCOPED_TRACE("column " + std::to_string(col));
        const char32_t title = letter("TITLE", 14, col);
        EXPECT_EQ(at(0, col).ch, title != 0 ? title : frame_dots);
        EXPECT_EQ(at(0, col).foreground, 15);
        EXPECT_EQ(at(0, col).background, 0);
        EXPECT_EQ(at(19, col).ch, line_dots);
        EXPECT_EQ(at(19, col).foreground, 15);
        const char32_t index = letter("INDEX", 37, col);
        EXPECT_EQ(at(20, col).ch, index != 0 ? index : U' ');
        EXPECT_EQ(at(20, col).background, 0);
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
