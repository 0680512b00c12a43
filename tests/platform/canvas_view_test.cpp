// How the graph picture is shown: the way chosen from the terminal's
// answers, the fit of the picture in the window, and the character cells.
#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas_view.h"

namespace {

TEST(graphics_way, chosen_from_what_the_terminal_answers)
{
    struct row {
        const char* replies;
        bool utf8;
        graphics_way way;
    };
    const row cases[] = {
        {"\033_Gi=31;OK\033\\\033[?62;22c", true, graphics_way::kitty},
        {"\033[?63;1;2;3;4;6;8;9;15;16;22;29c", true, graphics_way::sixel},   // xterm as a VT340
        {"\033[?64;4c", false, graphics_way::sixel},
        {"\033[?1;2c", true, graphics_way::cells},
        {"\033[?4;2c", true, graphics_way::cells},   // 4 as the terminal's class is no sixel
        {"\033[?1;2c", false, graphics_way::none},
        {"", true, graphics_way::cells},
        {"\033_Gi=31;ENOTSUPPORTED\033\\\033[?1;2c", true, graphics_way::cells},
    };
    for (const row& r : cases)
        EXPECT_EQ(way_from_replies(r.replies, r.utf8), r.way) << r.replies + 1;
    std::string choice;
    EXPECT_TRUE(parse_graphics_choice("sixel", choice));
    EXPECT_EQ(choice, "sixel");
    EXPECT_FALSE(parse_graphics_choice("SIXEL", choice));
    EXPECT_FALSE(parse_graphics_choice("", choice));
}

TEST(picture_fit, keeps_four_by_three_inside_the_window_above_its_last_row)
{
    struct row {
        int columns, rows, cell_w, cell_h, most, width, height, first_column;
    };
    const row cases[] = {
        {80, 25, 8, 16, 4096, 512, 384, 9},   // height bound: 24 rows of 16 pixels
        {80, 25, 6, 13, 4096, 416, 312, 6},     {200, 60, 10, 20, 4096, 1573, 1179, 22},
        {200, 60, 10, 20, 1000, 1000, 750, 51},   // the terminal takes 1000 x 1000 at most
        {80, 50, 8, 16, 4096, 640, 480, 1},       // width bound
    };
    for (const row& r : cases) {
        const picture_fit fit = fit_picture(r.columns, r.rows, r.cell_w, r.cell_h, r.most, r.most);
        EXPECT_EQ(fit.width, r.width) << r.columns << "x" << r.rows;
        EXPECT_EQ(fit.height, r.height) << r.columns << "x" << r.rows;
        EXPECT_LE(fit.height, (r.rows - 1) * r.cell_h);
        EXPECT_EQ(fit.first_column, r.first_column);
    }
}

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
    const std::string all = cells_output(cells, {}, 80, 1, 1);
    EXPECT_EQ(all.rfind("\033[1;1H", 0), 0u);
    EXPECT_NE(all.find("\033[0;93;40mSCORE"), std::string::npos);
    std::vector<picture_cell> changed = cells;
    changed[3 * 80 + 7].ch = U'X';
    EXPECT_EQ(cells_output(changed, cells, 80, 1, 5), "\033[4;12H\033[0;97;40mX\033[0m");
}

}   // namespace
