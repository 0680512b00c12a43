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
        // All the answers come together: the graphics reply before the
        // device attributes also begins with ESC [ ?.
        {"\033[?2;0;1000;1000S\033[?4;2c", true, graphics_way::cells},
        {"\033[?2;0;1000;1000S\033[6;4;4t\033[?1;2c", true, graphics_way::cells},
        {"\033[?2;0;1000;1000S\033[?63;4c", true, graphics_way::sixel},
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

TEST(graphics_way, the_answers_at_start_are_read_for_what_they_say)
{
    EXPECT_FALSE(answers_complete(""));
    EXPECT_FALSE(answers_complete("\033[?2;0;1000;1000S\033_Gi=31;OK\033\\"));
    EXPECT_TRUE(answers_complete("\033[?2;0;1000;1000S\033[?63;4c"));
    EXPECT_TRUE(terminal_takes_utf8("\033[6;20;10t\033[25;2R\033[?62c"));
    EXPECT_FALSE(terminal_takes_utf8("\033[25;3R\033[?62c"));
    EXPECT_FALSE(terminal_takes_utf8("\033[?62c"));
    int width = 0, height = 0;
    EXPECT_TRUE(cell_size_reply("\033[6;20;10t", width, height));
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 20);
    largest_sixel("\033[?2;0;1920;1080S", width, height);
    EXPECT_EQ(width, 1920);
    // The questions, the device attributes last; none for the cells.
    EXPECT_EQ(graphics_questions("cells", true, ""), "");
    const std::string all = graphics_questions("auto", true, "PROBE");
    EXPECT_EQ(all.rfind("\033_G", 0), 0u);
    EXPECT_NE(all.find("\033[?2;1S"), std::string::npos);
    EXPECT_NE(all.find("\033[16t"), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 8), "PROBE\033[c");
    EXPECT_EQ(graphics_questions("kitty", false, ""), "\033[c");
}

// A pixel way that would show the picture narrower than 512 pixels gives
// way to the cells where they can be shown and it was not asked for.
TEST(graphics_way, a_picture_shown_too_small_in_pixels_goes_to_the_cells)
{
    struct row {
        int columns, rows, cell_w, cell_h;
        graphics_way chosen;
        bool by_name, cells_too;
        graphics_way shown;
    };
    const row cases[] = {
        {80, 25, 6, 13, graphics_way::sixel, false, true, graphics_way::cells},   // 416 wide
        {80, 25, 6, 13, graphics_way::kitty, false, true, graphics_way::cells},
        {80, 25, 6, 13, graphics_way::sixel, true, true, graphics_way::sixel},
        {80, 25, 6, 13, graphics_way::sixel, false, false, graphics_way::sixel},
        {80, 25, 8, 16, graphics_way::sixel, false, true, graphics_way::sixel},   // 512 wide
        {80, 25, 6, 13, graphics_way::cells, false, true, graphics_way::cells},
    };
    for (const row& r : cases) {
        const picture_fit fit = fit_picture(r.columns, r.rows, r.cell_w, r.cell_h, 4096, 4096);
        EXPECT_EQ(way_for_window(r.chosen, r.by_name, r.cells_too, fit), r.shown)
            << fit.width << (r.by_name ? " by name" : "") << (r.cells_too ? " cells too" : "");
    }
}

// A terminal with no pictures that said it takes no UTF-8 is told so; the
// cells are offered only where it did not answer. Either message leaves
// room for "  Strike a key" on the 80 columns of the message line.
TEST(graphics_way, no_way_says_what_the_terminal_answered)
{
    struct row {
        bool utf8, utf8_known;
        const char* refusal;
    };
    const row cases[] = {
        {false, true, "No VGA graphics: this terminal takes no pictures and no UTF-8."},
        {false, false, "No VGA graphics: the terminal did not reply; try --graphics=cells."},
        {true, true, ""},
    };
    for (const row& r : cases) {
        canvas_view view;
        graphics_facts facts;
        facts.replies = "\033[?62;22c";
        facts.utf8 = r.utf8;
        facts.utf8_known = r.utf8_known;
        view.choose(facts);
        EXPECT_EQ(view.way() == graphics_way::none, !r.utf8);
        EXPECT_EQ(view.refusal(), r.refusal);
        EXPECT_LE(view.refusal().size() + std::string("  Strike a key").size(), 80u);
    }
    EXPECT_TRUE(utf8_probe_answered("\033[25;3R\033[?62c"));
    EXPECT_FALSE(utf8_probe_answered("\033[6;20;10t\033[?62c"));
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
