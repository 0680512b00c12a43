// How the graph picture is shown: the way chosen from the terminal's
// answers and the fit of the picture in the window.
#include <gtest/gtest.h>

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

}   // namespace
