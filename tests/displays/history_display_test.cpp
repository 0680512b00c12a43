// Tests of the handicap history display, through the headless backend: the
// frame, the round rows, the index and handicap from the fifth round on, the
// star marks of the bottom row's window, the tournament 't', the change
// column, the stroke control line and the scrolling. Every expectation is
// worked out by hand from the rounds of the case.
#include <cstdio>
#include <cstring>

#include "displays/displays.h"
#include "test_support.h"

namespace {

class history_display_test : public program_test {
protected:
    // A round on a slope-113 course rated 85.0 - d with 85 strokes: both its
    // differentials are exactly d tenths.
    void add_differential(int day, int d, char tournament = ' ')
    {
        char course[8];
        std::snprintf(course, sizeof course, "R%02d", program.round_count);
        add_round(pack_date(2026, 1 + day / 28, 1 + day % 28), 85, 850 - d, 113, 6500, course,
                  tournament, 88);
    }
    void add_differentials(std::initializer_list<int> ds)
    {
        for (int d : ds)
            add_differential(program.round_count, d);
    }

    // Runs the screen on the keys given, then F10; returns its next command.
    int16_t run(std::initializer_list<int16_t> codes = {})
    {
        keys.push_keys(codes);
        keys.push_key(key::f10);
        return displays::history_display();
    }

    std::string star_columns(int row) { return row_text(row, 62, 62) + row_text(row, 74, 74); }
};

TEST_F(history_display_test, frame_rows_and_stroke_control_line_of_three_rounds)
{
    struct test_case {
        char sex;
        const char* control_line;
    };
    const test_case cases[] = {
        {'M', "Equitable Stroke Control- Maximum of 9 Strokes on any hole"},
        {'F', "Equitable Stroke Control- Maximum of 10 Strokes on any hole"},
    };
    for (const test_case& c : cases) {
        SetUp();
        program.golfer_sex = c.sex;
        // 03/21/91 at a rated course with a slope; a course without rating
        // or slope (a man's 6000 yards rate 68.2, a woman's 73.4).
        add_round(pack_date(1991, 3, 21), 90, 712, 125, 6500, "PINE VALLEY", 'T', 95);
        add_round(pack_date(1991, 4, 2), 90, 0, 0, 6000, "OAK HILL", ' ', 0);
        add_round(pack_date(2026, 12, 1), 99, 700, 113, 0, "ELM", ' ', 101);
        SCOPED_TRACE(c.sex);
        EXPECT_EQ(key::main_menu, run());
        EXPECT_EQ("HANDICAP HISTORY DISPLAY", row_text(2, 29, 52));
        EXPECT_EQ(
            "DATE     COURSE NAME             YARD RAW ADJ RATE SLP T DIFF INDEX  DIFF HCP  \xf1",
            screen_row(3));
        // (900 - 712) x 113 / 125 = 169.95 -> 17.0; non-slope 18.8.
        EXPECT_EQ(
            "03/21/91 PINE VALLEY             6500  95  90 71.2 125 T 17.0        18.8       ",
            screen_row(4));
        const char* second =
            c.sex == 'M'
                ? "04/02/91 OAK HILL                6000      90 68.2y      21.8        21.8       "
                : "04/02/91 OAK HILL                6000      90 73.4y      16.6        16.6      "
                  " ";
        EXPECT_EQ(second, screen_row(5));
        EXPECT_EQ(
            "12/01/26 ELM                          101  99 70.0 113   29.0        29.0       ",
            screen_row(6));
        EXPECT_EQ(std::string(80, ' '), screen_row(7));
        EXPECT_EQ(c.control_line, row_text(24, 1, static_cast<int>(std::strlen(c.control_line))));
        EXPECT_EQ(
            "CrDn, CrUp,   PgDn, PgUp,    Home, End,                     F10=Exit this screen",
            screen_row(25));
        EXPECT_EQ(0x1c, attr_at(1, 3));
        EXPECT_EQ(0x1f, attr_at(1, 4));
        EXPECT_EQ(0x1f, attr_at(80, 23));
        EXPECT_EQ(0x24, attr_at(1, 24));
        EXPECT_EQ(0x24, attr_at(80, 25));
        EXPECT_EQ(cursor_shape::hidden, screen.shape);
    }
}

TEST_F(history_display_test, five_rounds_give_one_index_and_one_star_each_side)
{
    add_round(pack_date(2026, 5, 1), 90, 700, 113);   // 20.0 / 20.0
    add_round(pack_date(2026, 5, 2), 88, 700, 113);   // 18.0 / 18.0, the lowest non-slope
    add_round(pack_date(2026, 5, 3), 89, 700, 150);   // 190 x 113 / 150 = 14.3, the lowest slope
    add_round(pack_date(2026, 5, 4), 95, 700, 113);   // 25.0
    add_round(pack_date(2026, 5, 5), 92, 700, 113);   // 22.0
    run();
    for (int row = 4; row <= 7; ++row) {
        EXPECT_EQ(std::string(6, ' '), row_text(row, 63, 68)) << row;
        EXPECT_EQ(std::string(6, ' '), row_text(row, 75, 80)) << row;
    }
    EXPECT_EQ(" *", star_columns(5));
    EXPECT_EQ("* ", star_columns(6));
    for (int row : {4, 7, 8})
        EXPECT_EQ("  ", star_columns(row)) << row;
    // Index 14.3 x .96 = 13.7; handicap 18.0 x .96 = 17.3 -> 17.
    EXPECT_EQ(" 13.7  22.0  17   ", row_text(8, 63, 80));
    EXPECT_EQ(0x1c, attr_at(64, 8));
    EXPECT_EQ(0x1c, attr_at(67, 8));
    EXPECT_EQ(0x1b, attr_at(68, 8));
    EXPECT_EQ(0x1c, attr_at(76, 8));
    EXPECT_EQ(0x1c, attr_at(77, 8));
    EXPECT_EQ("Equitable Stroke Control- Maximum of 7 Strokes on any hole", row_text(24, 1, 58));
}

TEST_F(history_display_test, an_index_lowered_by_the_tournament_reduction_is_marked)
{
    // Two tournament rounds of 10.0 and seven of 25.0. The ninth round's
    // window counts 3: (100 + 100 + 250) x .96 / 3 = 14.4; the reduced index
    // (10.0 + 3.0) is more than 1.0 below it. The eighth counts 2: 9.6,
    // not 3.0 above the second best, so no reduction.
    add_differential(0, 100, 'T');
    add_differential(1, 100, 'T');
    for (int day = 2; day < 9; ++day)
        add_differential(day, 250);
    run();
    EXPECT_EQ(" 9.6 ", row_text(11, 64, 68));
    EXPECT_EQ(0x1e, attr_at(64, 11));
    EXPECT_EQ("13.0t", row_text(12, 64, 68));
    EXPECT_EQ(0x1c, attr_at(64, 12));
    EXPECT_EQ(0x1b, attr_at(68, 12));
    // Handicaps 10 and (100 + 100 + 250) x .96 / 3 / 10 = 14.4 -> 14.
    EXPECT_EQ("10   ", row_text(11, 76, 80));
    EXPECT_EQ("14 +4", row_text(12, 76, 80));
}

TEST_F(history_display_test, change_column_shows_rises_and_falls_from_the_sixth_round)
{
    // Handicaps: rounds 5 and 6 count 10.0 alone: 10; round 7 counts 10.0
    // and 15.0: 12.0 -> 12; round 8 counts 10.0 and 13.0: 11.04 -> 11.
    add_differentials({100, 150, 300, 300, 300, 300, 300, 130});
    run();
    EXPECT_EQ("10   ", row_text(8, 76, 80));   // the first handicap: no change
    EXPECT_EQ("10   ", row_text(9, 76, 80));   // unchanged
    EXPECT_EQ("12 +2", row_text(10, 76, 80));
    EXPECT_EQ("11 -1", row_text(11, 76, 80));
}

class history_display_scroll_test : public history_display_test {
protected:
    // 25 rounds. Of the first 20, the even ones have 10.0 + i tenths, the odd
    // ones 30.0 + i, except round 5 with 6.0; the last five have 5.0 each.
    // The first 20 rounds' ten lowest are round 5 and the even rounds 0 to 16.
    void SetUp() override
    {
        history_display_test::SetUp();
        for (int i = 0; i < 20; ++i)
            add_differential(i, i == 5 ? 60 : (i % 2 == 0 ? 100 + i : 300 + i));
        for (int i = 20; i < 25; ++i)
            add_differential(i, 50);
    }
};

TEST_F(history_display_scroll_test, list_at_the_top_marks_the_twentieth_rounds_window)
{
    run({key::home});
    EXPECT_EQ("R00", row_text(4, 10, 12));
    EXPECT_EQ("R19", row_text(23, 10, 12));
    for (int k = 0; k < 20; ++k) {
        const bool counts = k == 5 || (k % 2 == 0 && k <= 16);
        EXPECT_EQ(counts ? "**" : "  ", star_columns(k + 4)) << "round " << k;
    }
    EXPECT_EQ("    ", row_text(7, 64, 67));    // round 3: no index yet
    EXPECT_EQ(" 9.6", row_text(8, 64, 67));    // round 4: 10.0 x .96
    EXPECT_EQ(" 5.7", row_text(9, 64, 67));    // round 5: 6.0 x .96 = 5.76
    EXPECT_EQ(" 6 -4", row_text(9, 76, 80));   // 10 -> 6
    EXPECT_EQ(0x1c, attr_at(64, 23));
    EXPECT_EQ(0x1e, attr_at(64, 22));
}

TEST_F(history_display_scroll_test, keys_move_the_list_within_the_rounds)
{
    struct test_case {
        std::initializer_list<int16_t> codes;
        const char* top_course;
    };
    const test_case cases[] = {
        {{}, "R05"},   // the last 20 rounds at first
        {{key::home, key::up}, "R00"},
        {{key::end, key::down}, "R05"},
        {{key::home, key::down, key::down}, "R02"},
        {{key::home, key::pgdn}, "R05"},   // 20 on, kept to the last page
        {{key::pgup}, "R00"},
        {{key::home, key::end}, "R05"},
        {{key::up, 'X', key::f1}, "R04"},   // other keys change nothing
    };
    for (const test_case& c : cases) {
        run(c.codes);
        EXPECT_EQ(c.top_course, row_text(4, 10, 12));
    }
}

TEST_F(history_display_scroll_test, the_top_row_shows_no_change_even_when_the_handicap_moved)
{
    run();   // the list starts at round 5, whose handicap fell from 10 to 6
    EXPECT_EQ("R05", row_text(4, 10, 12));
    EXPECT_EQ(" 6   ", row_text(4, 76, 80));
    // The window of the last 20 rounds: the five of 5.0, round 5 and rounds
    // 6 to 12 even; with its stars on the newest five at the bottom.
    EXPECT_EQ("**", star_columns(23));
    EXPECT_EQ("**", star_columns(4));
    EXPECT_EQ("  ", star_columns(13));   // round 14
}

}   // namespace
