// Tests of the handicap computation display, through the headless backend:
// the lines for no rounds and for fewer than five, the two methods ranked
// independently with their totals, the index and the pre-slope handicap,
// every branch of the tournament part and the stepping between rounds.
// Every expectation is worked out by hand from the rounds of the case.
#include <cstdio>

#include "displays/displays.h"
#include "test_support.h"

namespace {

class computation_display_test : public program_test {
protected:
    // A round on a slope-113 course rated 85.0 - d with 85 strokes: both its
    // differentials are exactly d tenths.
    void add_differential(int year, int d, char tournament = ' ')
    {
        const int i = program.round_count;
        add_round(pack_date(year, 1 + i / 28, 1 + i % 28), 85, 850 - d, 113, 6500, "COURSE",
                  tournament);
    }

    // Runs the screen on the keys given, then F10; returns its next command.
    int16_t run(std::initializer_list<int16_t> codes = {})
    {
        keys.push_keys(codes);
        keys.push_key(key::f10);
        return displays::computation_display();
    }

    // The slope side of a row (columns 1 to 55) without trailing blanks.
    std::string left(int row)
    {
        std::string text = row_text(row, 1, 55);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

TEST_F(computation_display_test, no_rounds_and_fewer_than_five)
{
    EXPECT_EQ(key::main_menu, run());
    EXPECT_EQ("There are no rounds, no handicap", left(3));

    add_round(pack_date(1993, 1, 2), 90, 700);
    add_round(pack_date(1993, 3, 4), 90, 700);
    add_round(pack_date(1993, 4, 9), 90, 700);
    add_round(pack_date(1993, 5, 17), 90, 700);
    run();
    EXPECT_EQ("As of 05/17/93, there are only 4 rounds, no handicap", left(3));
    EXPECT_EQ(0x1c, attr_at(7, 3));
    EXPECT_EQ(0x1c, attr_at(14, 3));
    EXPECT_EQ(0x1f, attr_at(15, 3));
    EXPECT_EQ(std::string(80, ' '), screen_row(4));
    EXPECT_EQ("HANDICAP COMPUTATION DISPLAY", row_text(2, 27, 54));
    EXPECT_EQ("CrDn, CrUp,   PgDn, PgUp,    Home, End,                     F10=Exit this screen",
              screen_row(25));
}

TEST_F(computation_display_test, one_counting_differential)
{
    add_round(pack_date(2026, 6, 1), 90, 700, 113);   // 20.0
    add_round(pack_date(2026, 6, 2), 88, 700, 113);   // 18.0, the lowest pre-slope
    add_round(pack_date(2026, 6, 3), 89, 700, 150);   // 190 x 113 / 150 = 14.3
    add_round(pack_date(2026, 6, 4), 95, 700, 113);   // 25.0
    add_round(pack_date(2026, 6, 5), 92, 700, 113);   // 22.0
    run();
    EXPECT_EQ("As of 06/05/26,  1 best Differentials out of last  5:", left(3));
    EXPECT_EQ("Slope Method:", left(4));
    EXPECT_EQ("\xba  Pre-Slope Method:", row_text(4, 56, 75));
    EXPECT_EQ("( 89 - 70.0) x 113 / 150 = 14.3   Total =  14.3", left(5));
    EXPECT_EQ("\xba  ( 88 - 70.0) = 18.0   ", row_text(5, 56, 80));
    EXPECT_EQ("Handicap Index =  14.3 /  1 x .96 = 13.7 (Truncated)", left(6));
    EXPECT_EQ("\xba                \xc4\xc4\xc4\xc4\xc4   ", row_text(6, 56, 80));
    EXPECT_EQ("\xba  Total =        18.0   ", row_text(7, 56, 80));
    EXPECT_EQ("\xba  Handicap =            ", row_text(9, 56, 80));
    EXPECT_EQ("\xba   18.0 /  1 x .96 = 17 ", row_text(10, 56, 80));
    EXPECT_EQ("\xba              (Rounded) ", row_text(11, 56, 80));
    EXPECT_EQ("", left(7));   // one eligible tournament round at most: no tournament part
    EXPECT_EQ("\xba", row_text(24, 56, 56));
    // The index is the answer: columns 37-40 in light red, 36 stays yellow.
    EXPECT_EQ(0x1e, attr_at(36, 6));
    EXPECT_EQ(0x1c, attr_at(37, 6));
    EXPECT_EQ(0x1c, attr_at(40, 6));
    EXPECT_EQ(0x1c, attr_at(78, 10));
    EXPECT_EQ(0x1c, attr_at(79, 10));
}

TEST_F(computation_display_test, the_methods_rank_independently)
{
    // A course without rating or slope: a man's 6000 yards rate 68.2 and
    // the slope is taken as 113. 80 strokes give 11.8 both ways.
    add_round(pack_date(2026, 6, 1), 80, 0, 0, 6000);
    add_round(pack_date(2026, 6, 2), 89, 700, 150);   // 14.3, pre-slope 19.0
    add_round(pack_date(2026, 6, 3), 88, 700, 113);   // 18.0
    for (int day = 4; day <= 7; ++day)
        add_round(pack_date(2026, 6, day), 95, 700, 113);
    run();
    EXPECT_EQ("As of 06/07/26,  2 best Differentials out of last  7:", left(3));
    EXPECT_EQ("( 80 - 68.2) x 113 / 113 = 11.8 (Rounded)", left(5));
    EXPECT_EQ("( 80 - 68.2) = 11.8", row_text(5, 59, 77));
    EXPECT_EQ("( 89 - 70.0) x 113 / 150 = 14.3   Total =  26.1", left(6));
    EXPECT_EQ("( 88 - 70.0) = 18.0", row_text(6, 59, 77));
    // 26.1 x .96 / 2 = 12.528 -> 12.5; 29.8 x .96 / 2 / 10 = 14.3 -> 14.
    EXPECT_EQ("Handicap Index =  26.1 /  2 x .96 = 12.5 (Truncated)", left(7));
    EXPECT_EQ("Total =        29.8", row_text(8, 59, 77));
    EXPECT_EQ(" 29.8 /  2 x .96 = 14", row_text(11, 59, 79));
}

struct tournament_case {
    const char* name;
    int best1, best2;
    char second_flag;             // 'T' for a second eligible round
    const char* lines[9];         // the slope side of rows 16 to 24
    int answer_col, answer_row;   // where the index to use stands, light red
};

// 22 rounds: the two oldest (dated this year, so eligible although not among
// the last 20) carry the tournament differentials, the last 20 have 20.0
// each. The index of the last round is 20.0 x .96 = 19.2 with N = 10.
const tournament_case tournament_cases[] = {
    {"one eligible round", 100, 110, ' ', {"", "", "", "", "", "", "", "", ""}, 37, 15},
    {"second best exactly 3.0 below",
     150,
     162,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:",
      "( 85 - 70.0) x 113 / 113 = 15.0 (Rounded)", "( 85 - 68.8) x 113 / 113 = 16.2",
      "2nd best Tourn Diff is not < 3.0", "below Handicap Index, use Handicap Index of 19.2", "",
      "", "", ""},
     45,
     20},
    {"reduced index exactly 1.0 below",
     150,
     153,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:",
      "( 85 - 70.0) x 113 / 113 = 15.0 (Rounded)", "( 85 - 69.7) x 113 / 113 = 15.3",
      "2nd best Tourn Diff is < 3.0 below Handicap Index",
      "Average of 2 best = (15.0 + 15.3) / 2 = 15.15",
      "Exceptional Tournament Performance Limit = 3.0",
      "Reduced Handicap Index = 15.15 + 3.0 = 18.2 (Rounded)",
      "Reduced Handicap Index is not 1.0 less than", "Handicap Index, use Handicap Index of 19.2"},
     39,
     24},
    {"reduced index used",
     100,
     110,
     'T',
     {"2 best Tournament Differentials out of  2 eligible:",
      "( 85 - 75.0) x 113 / 113 = 10.0 (Rounded)", "( 85 - 74.0) x 113 / 113 = 11.0",
      "2nd best Tourn Diff is < 3.0 below Handicap Index",
      "Average of 2 best = (10.0 + 11.0) / 2 = 10.50",
      "Exceptional Tournament Performance Limit = 3.0",
      "Reduced Handicap Index = 10.50 + 3.0 = 13.5 (Rounded)",
      "Reduced Handicap Index is 1.0 less than",
      "Handicap Index, use Reduced Handicap Index of 13.5"},
     47,
     24},
};

TEST_F(computation_display_test, tournament_part_branches)
{
    for (const tournament_case& c : tournament_cases) {
        SetUp();
        SCOPED_TRACE(c.name);
        add_differential(2026, c.best1, 'T');
        add_differential(2026, c.best2, c.second_flag);
        for (int i = 0; i < 20; ++i)
            add_differential(2026, 200);
        run();
        EXPECT_EQ("As of 01/22/26, 10 best Differentials out of last 20:", left(3));
        EXPECT_EQ("Handicap Index = 200.0 / 10 x .96 = 19.2 (Truncated)", left(15));
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(c.lines[k], left(16 + k)) << "row " << 16 + k;
        EXPECT_EQ(0x1c, attr_at(c.answer_col, c.answer_row));
        EXPECT_EQ(0x1c, attr_at(c.answer_col + 3, c.answer_row));
        if (c.answer_col != 37) {
            EXPECT_EQ(0x1e, attr_at(37, 15)) << "the index is not the answer";
        }
        if (c.answer_col == 39 || c.answer_col == 47) {
            EXPECT_EQ(0x1e, attr_at(40, 22)) << "the reduced index in yellow";
        }
    }
}

TEST_F(computation_display_test, keys_step_one_round_or_twenty)
{
    for (int i = 0; i < 25; ++i)
        add_differential(2026, 100 + i);
    struct test_case {
        std::initializer_list<int16_t> codes;
        const char* row3;
    };
    const test_case cases[] = {
        {{}, "As of 01/25/26, 10 best Differentials out of last 20:"},
        {{key::home, key::up}, "As of 01/01/26, there are only 1 rounds, no handicap"},
        {{key::home, key::pgdn}, "As of 01/21/26, 10 best Differentials out of last 20:"},
        {{key::home, key::down, key::down, key::down},
         "As of 01/04/26, there are only 4 rounds, no handicap"},
        {{key::pgup}, "As of 01/05/26,  1 best Differentials out of last  5:"},
        {{key::pgdn}, "As of 01/25/26, 10 best Differentials out of last 20:"},
        {{key::home, key::end}, "As of 01/25/26, 10 best Differentials out of last 20:"},
        {{key::up, key::up}, "As of 01/23/26, 10 best Differentials out of last 20:"},
    };
    for (const test_case& c : cases) {
        run(c.codes);
        EXPECT_EQ(c.row3, left(3));
    }
}

TEST_F(computation_display_test, a_shorter_computation_leaves_nothing_behind)
{
    for (int i = 0; i < 20; ++i)
        add_differential(2026, 100 + i);
    run({key::home, key::down, key::down, key::down, key::down});   // round 5: N = 1
    EXPECT_EQ("As of 01/05/26,  1 best Differentials out of last  5:", left(3));
    for (int row = 9; row <= 24; ++row)
        EXPECT_EQ("", left(row)) << row;
}

}   // namespace
