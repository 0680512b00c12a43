// The effect of slope graph drawn on the canvas: band 0 down the column of
// slope 113 and across at a score equal to the rating, the cross, the round
// line's "y" and "NO", the search by initial letters, and the character-cell
// way of showing it on the headless backend.
#include <cstdio>
#include <cstring>

#include "graphs/graph_screen.h"
#include "graphs/graphs.h"
#include "test_support.h"

namespace {

class slope_graph_test : public program_test {
protected:
    canvas& c() { return graphs::graph_canvas(); }
    bool has_text(const std::string& text)
    {
        for (const canvas_text& t : c().picture.texts)
            if (t.text == text)
                return true;
        return false;
    }
    std::string round_line()
    {
        for (const canvas_text& t : c().picture.texts)
            if (t.text.rfind("STROKES FOR", 0) == 0)
                return t.text;
        return "";
    }
    static bool on_grid_row(int y)
    {
        return y >= 75 && y <= 425 && (725 - y) % 50 == 0 && y != 75 && y != 425;
    }
};

TEST_F(slope_graph_test, the_column_of_slope_113_is_band_0_for_every_round)
{
    add_round(pack_date(2026, 5, 1), 95, 681, 131, 6500, "RED PINES");
    add_round(pack_date(2026, 5, 2), 62, 745, 98, 6500, "BLUE LAKE");
    add_round(pack_date(2026, 5, 3), 88, 0, 0, 6100, "SHORT ONE");
    for (int round = 0; round < program.round_count; ++round) {
        graphs::draw_slope_graph(round);
        const round_record& r = program.round_array[static_cast<size_t>(round)];
        const int cross_y = 725 - 5 * r.adjusted_score;
        const int cross_x = r.slope != 0 ? 14 * r.slope - 1340 : 242;
        for (int y = 75; y <= 425; ++y) {
            const bool crossed = std::abs(cross_x - 242) <= 30 && std::abs(y - cross_y) <= 1;
            if (!on_grid_row(y) && !crossed) {
                ASSERT_EQ(c().pixel(242, y), 3) << round << " y " << y;
            }
        }
    }
}

TEST_F(slope_graph_test, a_score_equal_to_the_rating_is_band_0_across_with_its_labels)
{
    add_round(pack_date(2026, 5, 1), 72, 720, 140, 6500, "EVEN PAR");
    graphs::draw_slope_graph(0);
    const int y = 725 - 5 * 72;
    for (int x = 60; x <= 620; ++x) {
        const bool grid_column = (x - 60) % 70 == 0 && x != 60 && x != 620;
        const bool crossed = x >= 619 - 30;   // the cross stands at slope 140
        const bool labelled = std::abs(x - 74) <= 4 || std::abs(x - 606) <= 4;   // the "0"s
        if (!grid_column && !crossed && !labelled) {
            ASSERT_EQ(c().pixel(x, y), 3) << x;
        }
    }
    int zero_labels = 0;
    for (const canvas_text& t : c().picture.texts)
        zero_labels += t.text == "0" && t.top == y && t.colour == 0;
    EXPECT_EQ(zero_labels, 2);
}

TEST_F(slope_graph_test, the_cross_marks_slope_and_score_and_no_slope_leaves_the_bar)
{
    add_round(pack_date(2026, 5, 1), 90, 715, 125, 6500, "HILLS");
    add_round(pack_date(2026, 5, 2), 90, 0, 0, 6100, "NO SLOPE");
    graphs::draw_slope_graph(0);
    const int y = 725 - 5 * 90, x = 14 * 125 - 1340;
    EXPECT_EQ(c().pixel(x - 1, y - 30), 15);
    EXPECT_EQ(c().pixel(x + 1, y + 30), 15);
    EXPECT_EQ(c().pixel(x - 30, y + 1), 15);
    EXPECT_EQ(c().pixel(x + 30, y - 1), 15);
    EXPECT_NE(c().pixel(x, y - 31), 15);
    EXPECT_EQ(round_line(), "STROKES FOR 05/01/26 HILLS,71.5  RATING,125 SLOPE, 90 SCORE");
    graphs::draw_slope_graph(1);
    EXPECT_EQ(c().pixel(242 - 30, y), 15);
    EXPECT_EQ(c().pixel(242 + 30, y + 1), 15);
    EXPECT_NE(c().pixel(242, y - 10), 15);   // no vertical bar
    // The rating from the yardage has a "y" after it, the missing slope reads NO.
    const std::string line = round_line();
    EXPECT_NE(line.find("y RATING, NO SLOPE, 90 SCORE"), std::string::npos) << line;
    EXPECT_EQ(line.rfind("STROKES FOR 05/02/26 NO SLOPE,", 0), 0u) << line;
}

TEST_F(slope_graph_test, search_steps_back_to_the_latest_course_with_the_letters)
{
    for (const char* course : {"ASPEN", "BIRCH", "ALDER", "CEDAR", "BEECH", "ASH"})
        add_round(pack_date(2026, 5, 1 + program.round_count), 85, 700, 113, 6500, course);
    struct row {
        int shown;
        const char* typed;
        int expected;
    };
    const row cases[] = {
        {5, "B", 4},      {4, "B", 1},     {5, "AL", 2},
        {5, "", 4},       {5, "Z", 0},   // no match: the first round, whatever its name
        {0, "", 0},                      // from the first round there is nowhere to go
        {5, "ASPENX", 0}, {3, "ASPEN", 0},
    };
    for (const row& r : cases)
        EXPECT_EQ(graphs::slope_search(r.shown, r.typed, static_cast<int>(std::strlen(r.typed))),
                  r.expected)
            << r.shown << " " << r.typed;
}

// The frame takes the drawing colour of the moment; on the first pass that
// is white, whatever colour the graph shown before it left.
TEST_F(slope_graph_test, the_first_pass_frames_the_map_in_white_after_another_graph)
{
    for (int i = 0; i < 10; ++i)
        add_round(pack_date(2026, 5, 1 + i), 85, 700, 113, 6500, "OAKS", ' ', 88);
    // The clock drew this second (on the menu), so that neither graph draws
    // it before its first key: nothing but the graphs sets the colour.
    const clock_reading now = keys.now();
    char time_text[16];
    std::snprintf(time_text, sizeof time_text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    keyboard.clock_text = time_text;
    keys.push_key(key::f10);
    graphs::playing_history_graph();
    keys.push_key(key::f10);
    graphs::slope_graph();
    ASSERT_NE(keys.canvas_shown, nullptr);
    EXPECT_EQ(keys.canvas_shown->pixels[240][0], 15);
    EXPECT_EQ(keys.canvas_shown->pixels[479][320], 15);
}

TEST_F(slope_graph_test, the_screen_types_a_search_and_shows_in_cells)
{
    add_round(pack_date(2026, 5, 1), 85, 700, 113, 6500, "OAKS");
    add_round(pack_date(2026, 5, 2), 86, 710, 120, 6500, "PINES");
    add_round(pack_date(2026, 5, 3), 87, 720, 130, 6500, "MAPLES");
    keys.type_text("oak");
    keys.push_keys({key::f1, key::enter});
    keys.push_key(key::f10);
    EXPECT_EQ(graphs::slope_graph(), key::main_menu);
    EXPECT_NE(round_line().find("OAKS"), std::string::npos);
    // The cell way writes the texts as characters over the braille picture.
    std::string rows;
    for (int i = 0; i < screen_cell_count; ++i) {
        const char32_t ch = keys.canvas_cells[static_cast<size_t>(i)].ch;
        rows += ch < 128 ? static_cast<char>(ch) : '#';
        if (i % screen_columns == screen_columns - 1)
            rows += '\n';
    }
    EXPECT_NE(rows.find("EFFECT OF SLOPE ON COURSE RATING"), std::string::npos) << rows;
    EXPECT_NE(rows.find("STROKES FOR 05/01/26 OAKS"), std::string::npos) << rows;
    EXPECT_NE(rows.find("F2=Save"), std::string::npos) << rows;
    int band0_cells = 0, white_dots = 0;
    for (const picture_cell& cell : keys.canvas_cells) {
        band0_cells += cell.background == 3;
        white_dots += cell.foreground == 15 && cell.ch >= 0x2800;
    }
    EXPECT_GT(band0_cells, 20);
    EXPECT_GT(white_dots, 2);   // the cross
}

}   // namespace
