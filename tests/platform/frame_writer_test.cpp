// The frame writer against a small model of an xterm-like terminal: what it
// sends must bring the terminal to the frame, cell for cell and colour for
// colour, with only what changed, one colour sequence where the colour
// changes, and the shortest moves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codepage/cp437.h"
#include "platform/frame_writer.h"
#include "platform/model_terminal.h"

namespace {

// The terminal shows the frame: every character and the colours of every
// cell.
void expect_shows(const model_terminal& terminal, const screen_cell* cells, int colours,
                  int origin_x = 0, int origin_y = 0)
{
    for (int i = 0; i < screen_cell_count; ++i) {
        const model_cell& m =
            terminal.at(origin_x + i % screen_columns, origin_y + i / screen_columns);
        const int foreground = cells[i].attr & 15, background = cells[i].attr >> 4;
        SCOPED_TRACE(testing::Message() << "cell " << i);
        ASSERT_EQ(m.ch, cp437_to_unicode(cells[i].ch));
        ASSERT_EQ(m.background, ansi(background));
        if (colours >= 16) {
            ASSERT_EQ(m.foreground, ansi(foreground));
        } else {
            ASSERT_EQ(m.foreground, ansi(foreground & 7));
            ASSERT_EQ(m.bold, (foreground & 8) != 0);
        }
    }
}

std::vector<screen_cell> blank_screen(uint8_t attr = 0x17)
{
    return std::vector<screen_cell>(screen_cell_count, screen_cell{' ', attr});
}

void put(std::vector<screen_cell>& cells, int col, int row, const std::string& text, uint8_t attr)
{
    for (size_t k = 0; k < text.size(); ++k)
        cells[static_cast<size_t>((row - 1) * screen_columns + col - 1) + k] =
            screen_cell{static_cast<uint8_t>(text[k]), attr};
}

TEST(frame_writer, brings_the_terminal_to_every_frame_of_a_random_run)
{
    for (int colours : {16, 8, 0}) {   // 0: 16 colours, moving by tabs too
        SCOPED_TRACE(testing::Message() << colours << " colours");
        terminal_caps caps = xterm_caps(colours == 0 ? 16 : colours, true);
        if (colours == 0) {
            caps.ht = "\t";
            caps.tab_width = 8;
            colours = 16;
        }
        frame_writer writer(caps);
        model_terminal terminal(80, 25);
        std::mt19937 random(7);
        std::vector<screen_cell> cells = blank_screen();
        const uint8_t attrs[] = {0x17, 0x1f, 0x1e, 0x24, 0x70, 0x0c, 0x47};
        const uint8_t chars[] = {'A', '7', ' ', '.', 0xc4, 0xb3, 0xf1, 0xda, 'z'};
        for (int frame = 0; frame < 60; ++frame) {
            const int changes = static_cast<int>(random() % 300);
            for (int k = 0; k < changes; ++k) {
                screen_cell& cell = cells[random() % screen_cell_count];
                cell.ch = chars[random() % sizeof chars];
                cell.attr = attrs[random() % sizeof attrs];
            }
            const int col = 1 + static_cast<int>(random() % 80),
                      row = 1 + static_cast<int>(random() % 25);
            terminal.feed(writer.frame(cells.data(), col, row, cursor_shape::underline));
            expect_shows(terminal, cells.data(), colours);
            ASSERT_EQ(terminal.cursor_x(), col - 1);
            ASSERT_EQ(terminal.cursor_y(), row - 1);
        }
    }
}

// Where the terminal has tab stops every 8 columns, a move along the row
// takes the tabs when they are shorter than a counted move: to the last stop
// on the way and the rest by a counted move or the cells written again, or
// to the first stop past it and back.
TEST(frame_writer, moves_along_a_row_by_tabs_where_they_are_shorter)
{
    terminal_caps caps = xterm_caps(16, true);
    caps.ht = "\t";
    caps.tab_width = 8;
    frame_writer writer(caps);
    model_terminal terminal(80, 25);
    std::vector<screen_cell> cells = blank_screen();
    terminal.feed(writer.frame(cells.data(), 1, 1, cursor_shape::hidden));
    const uint8_t attr = cells[0].attr;
    put(cells, 2, 3, "A", attr);
    put(cells, 17, 3, "B", attr);   // 14 columns on: two tabs to column 17
    put(cells, 28, 3, "C", attr);   // 10 on: a tab and the 3 blanks after the stop
    put(cells, 41, 3, "D", attr);   // 12 on: two tabs to column 41
    put(cells, 1, 4, "E", attr);
    put(cells, 16, 4, "F", attr);   // 14 on: two tabs to column 17 and one back
    const std::string bytes = writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    EXPECT_EQ(bytes, "\033[3;2HA\t\tB\t   C\t\tD\r\nE\t\t\bF");
    terminal.feed(bytes);
    expect_shows(terminal, cells.data(), 16);
}

TEST(frame_writer, sends_nothing_when_nothing_changed_and_a_clock_tick_in_a_few_bytes)
{
    frame_writer writer(xterm_caps(16, true));
    std::vector<screen_cell> cells = blank_screen();
    put(cells, 1, 1,
        "12/22/26                                                                10:30:00", 0x24);
    writer.frame(cells.data(), 10, 12, cursor_shape::underline);
    EXPECT_EQ(writer.frame(cells.data(), 10, 12, cursor_shape::underline), "");

    put(cells, 80, 1, "1", 0x24);
    // To the last column, red on green, the digit, and back to the cursor.
    EXPECT_EQ(writer.frame(cells.data(), 10, 12, cursor_shape::underline),
              "\033[1;80H\033[31;42m1\033[12;10H");
}

TEST(frame_writer, changes_only_the_colour_that_changes_and_only_where_it_changes)
{
    frame_writer writer(xterm_caps(16, true));
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    put(cells, 5, 3, "AB", 0x1f);   // white on blue
    put(cells, 7, 3, "CD", 0x1e);   // yellow on blue: the foreground alone
    put(cells, 9, 3, "EF", 0x4e);   // yellow on red: the background alone
    EXPECT_EQ(writer.frame(cells.data(), 1, 1, cursor_shape::hidden),
              "\033[3;5H\033[97mAB\033[93mCD\033[41mEF");
}

TEST(frame_writer, moves_the_shortest_way)
{
    frame_writer writer(xterm_caps(16, true));
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    put(cells, 10, 5, "A", 0x17);
    put(cells, 13, 5, "B", 0x17);   // over two unchanged blanks in the same colours
    put(cells, 30, 5, "C", 0x17);   // a counted move along the row
    put(cells, 30, 6, "D", 0x17);   // from the cell after C: down one and back one
    put(cells, 2, 7, "E", 0x17);    // a return, a line feed and the blank before E again
    EXPECT_EQ(writer.frame(cells.data(), 1, 1, cursor_shape::hidden),
              "\033[5;10HA  B\033[16CC\033[1B\bD\r\n E");
}

TEST(frame_writer, bright_colours_on_eight_colour_terminals_go_through_bold)
{
    frame_writer writer(xterm_caps(8, true));
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    put(cells, 1, 2, "W", 0x1f);   // white on blue: bold light grey
    put(cells, 2, 2, "G", 0x17);   // light grey: bold off, which resets every colour
    EXPECT_EQ(writer.frame(cells.data(), 1, 1, cursor_shape::hidden),
              "\033[2;1H\033[1mW\033(B\033[0;37;44mG");
}

TEST(frame_writer, centres_the_screen_in_a_larger_terminal_also_after_a_resize)
{
    frame_writer writer(xterm_caps(16, true));
    std::vector<screen_cell> cells = blank_screen();
    put(cells, 1, 1, "TOP LEFT", 0x24);
    put(cells, 73, 25, "BOTTOM R", 0x24);
    for (auto [width, height] : {std::pair{120, 40}, std::pair{81, 26}, std::pair{80, 25}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        model_terminal terminal(width, height);
        writer.resize(width, height);
        terminal.feed(writer.frame(cells.data(), 5, 5, cursor_shape::underline));
        const int x0 = (width - 80) / 2, y0 = (height - 25) / 2;
        expect_shows(terminal, cells.data(), 16, x0, y0);
        EXPECT_EQ(terminal.cursor_x(), x0 + 4);
        EXPECT_EQ(terminal.cursor_y(), y0 + 4);
        if (x0 > 0) {
            EXPECT_EQ(terminal.at(0, 0).background, -1);   // around it the terminal's own
        }
    }
}

TEST(frame_writer, without_utf8_draws_lines_with_the_line_drawing_set_and_plain_stand_ins)
{
    frame_writer writer(xterm_caps(16, false));
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    put(cells, 1, 3, "\xda\xc4\xd2\xb3x\xf1\x82", 0x17);
    // Box corner, line and the double-line tee drawn single, a vertical
    // line, then plain x, the plus-minus of the set, and e for e acute.
    EXPECT_EQ(writer.frame(cells.data(), 1, 1, cursor_shape::hidden),
              "\033[3;1H\033(0lqwx\033(Bx\033(0g\033(Be");

    terminal_caps no_set = xterm_caps(16, false);
    no_set.acsc.clear();
    frame_writer plain(no_set);
    std::vector<screen_cell> fresh = blank_screen();
    plain.frame(fresh.data(), 1, 1, cursor_shape::hidden);
    EXPECT_EQ(plain.frame(cells.data(), 1, 1, cursor_shape::hidden), "\033[3;1H+-+|x+e");
}

TEST(frame_writer, leaves_the_last_cell_unwritten_where_it_would_scroll_the_terminal)
{
    terminal_caps caps = xterm_caps(16, true);
    caps.eat_newline_glitch = false;
    frame_writer writer(caps);
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    put(cells, 79, 25, "AB", 0x17);
    // The full screen left the cursor after the last cell but one.
    EXPECT_EQ(writer.frame(cells.data(), 1, 1, cursor_shape::hidden), "\bA");
}

TEST(frame_writer, shows_the_cursor_shape_once_when_it_changes)
{
    terminal_caps caps = xterm_caps(16, true);
    caps.ss = "\033[%p1%d q";
    frame_writer writer(caps);
    std::vector<screen_cell> cells = blank_screen();
    writer.frame(cells.data(), 1, 1, cursor_shape::hidden);
    EXPECT_EQ(writer.frame(cells.data(), 3, 1, cursor_shape::block),
              "\033[1;3H\033[?12;25h\033[2 q");
    EXPECT_EQ(writer.frame(cells.data(), 3, 1, cursor_shape::block), "");
    EXPECT_EQ(writer.frame(cells.data(), 3, 1, cursor_shape::underline),
              "\033[?12l\033[?25h\033[4 q");
    EXPECT_EQ(writer.frame(cells.data(), 3, 1, cursor_shape::hidden), "\033[?25l");
}

}   // namespace

namespace {

// A list of rows that each say their own number, from `first` on, in rows 4
// to 23 under a title.
std::vector<screen_cell> list_from(int first)
{
    std::vector<screen_cell> cells = blank_screen();
    put(cells, 1, 1, "TITLE OF THE LIST", 0x24);
    for (int row = 4; row <= 23; ++row) {
        const std::string text = "ROUND " + std::to_string(first + row) + " ON COURSE " +
                                 std::to_string((first + row) * 7 % 40) + " \xb3 SCORE " +
                                 std::to_string(70 + (first + row) % 30);
        put(cells, 2, row, text, 0x1f);
        put(cells, 60, row, "\xf1" + std::to_string(first + row), 0x1e);
    }
    put(cells, 1, 25, "MESSAGE LINE", 0x4f);
    return cells;
}

}   // namespace

// The terminal has a scroll region and lines to insert and delete (the
// shorter is taken), only the one or only the other.
terminal_caps scrolling_caps(int way)
{
    terminal_caps caps = xterm_caps(16, true);
    if (way == 1)
        caps.il1.clear(), caps.dl1.clear();
    if (way == 2)
        caps.csr.clear();
    return caps;
}

TEST(frame_writer, a_list_scrolled_by_one_row_moves_in_the_terminal_and_sends_one_row)
{
    size_t total[3] = {};   // the bytes of the scrolls by each way
    for (int way : {0, 1, 2}) {
        for (auto [width, height] : {std::pair{80, 25}, std::pair{100, 31}}) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", " << width << " x " << height);
            frame_writer writer(scrolling_caps(way));
            writer.resize(width, height);
            model_terminal terminal(width, height);
            const int x0 = (width - 80) / 2, y0 = (height - 25) / 2;
            terminal.feed(writer.frame(list_from(0).data(), 2, 10, cursor_shape::underline));
            size_t most = 0;
            for (int first : {1, 2, 3, 2, 1, 0, 5, 4}) {
                const std::vector<screen_cell> cells = list_from(first);
                const std::string bytes =
                    writer.frame(cells.data(), 2, 10, cursor_shape::underline);
                terminal.feed(bytes);
                expect_shows(terminal, cells.data(), 16, x0, y0);
                if (first != 5 && first != 4)
                    most = std::max(most, bytes.size());
                total[way] += bytes.size();
                // Beside and around the screen, the terminal's own colours.
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        if (x < x0 || x >= x0 + 80 || y < y0 || y >= y0 + 25) {
                            ASSERT_EQ(terminal.at(x, y).background, -1) << x << ", " << y;
                        }
                    }
                }
            }
            EXPECT_LT(most, 200u);   // the moves and the row that came in, not twenty rows
        }
    }
    EXPECT_LE(total[0], std::min(total[1], total[2]));
}

// A terminal whose sgr0 leaves the character set alone: a row that comes in
// after a scroll is written in the set it needs, whatever the frame before
// ended in (lower-case letters read as line pieces in the line-drawing set).
TEST(frame_writer, a_scrolled_row_is_written_in_the_right_character_set)
{
    for (int way : {1, 2}) {
        terminal_caps caps = scrolling_caps(way);
        caps.utf8 = false;
        caps.sgr0 = "\033[m";
        frame_writer writer(caps);
        writer.resize(100, 31);
        model_terminal terminal(100, 31);
        const auto list = [](int first) {
            std::vector<screen_cell> cells = list_from(first);
            for (int row = 4; row <= 23; ++row) {
                put(cells, 2, row, "round " + std::to_string(first + row), 0x1f);
                put(cells, 80, row, "\xb3", 0x1f);
            }
            return cells;
        };
        terminal.feed(writer.frame(list(0).data(), 80, 23, cursor_shape::underline));
        for (int first : {1, 2, 1, 0}) {
            SCOPED_TRACE(testing::Message() << "first " << first);
            const std::vector<screen_cell> cells = list(first);
            terminal.feed(writer.frame(cells.data(), 80, 23, cursor_shape::underline));
            expect_shows(terminal, cells.data(), 16, 10, 3);
        }
    }
}
