// The handicaps of a tee (Enter on the list): the worked lines and the hole
// table of the published tee, Right and Left through the formats and an
// allowance typed, a plus index, no index, and Up and Down to the tees
// around it.
#include "tee_fixture.h"

namespace {

class tee_handicaps_test : public tee_screen_test {
protected:
    // The list on the tee, Enter, then the keys given.
    void show_handicaps(std::initializer_list<int16_t> codes)
    {
        press(key::enter);
        keys.push_keys(codes);
        EXPECT_FALSE(run_list());
    }
    std::string playing_line() const { return trimmed_row(row_of("Playing handicap, ")); }
    int row_of(const std::string& start) const
    {
        for (int row = 3; row <= 23; ++row)
            if (row_text(row).compare(0, start.size(), start) == 0)
                return row;
        return 0;
    }
};

// Playing handicap 29 gets 2 strokes on stroke index 1 .. 11; course
// handicap 31 counts at most par + 2 + 2 on stroke index 1 .. 13.
TEST_F(tee_handicaps_test, the_published_tee_worked_out_line_by_line)
{
    add_scores_for_whs_index(277);
    put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
    show_handicaps({});
    EXPECT_EQ(screen_row(2).substr(33, 13), "TEE HANDICAPS");
    const char* const rows[] = {
        "PINE VALLEY  BLUE  M    par 72   rating 71.1   slope 129   6,820 yards",
        "WHS index 27.7, after the round of 03/03/26",
        "Format: individual stroke play 95 %",
        "Course handicap = 27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31",
        "Playing handicap, individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29",
        "Front nine: 27.7 / 2 = 13.85 -> 13.9;",
        "    13.9 x 128 / 113 + (35.6 - 36) = 15.35 -> 15",
        "Front nine playing handicap,",
        "    individual stroke play 95 % = 15.35 x 95 % = 14.58 -> 15",
        "Back nine: 27.7 / 2 = 13.85 -> 13.9;",
        "    13.9 x 130 / 113 + (35.5 - 36) = 15.49 -> 15",
        "Back nine playing handicap,",
        "    individual stroke play 95 % = 15.49 x 95 % = 14.72 -> 15",
        "WHS target score = 72 + 31 = 103",
        "Classic course handicap: no classic index yet (5 rounds are needed)",
        "",
        "Hole              1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18",
        "Par               4  4  3  5  4  4  3  5  4  4  3  5  4  4  4  3  5  4",
        "Stroke index      7  3 15  1 11  5 17  9 13  8 16  2 12  4 18 10  6 14",
        "Strokes           2  2  1  2  2  2  1  2  1  2  1  2  1  2  1  2  2  1",
        "Net double bogey  8  8  6  9  8  8  6  9  8  8  6  9  8  8  7  7  9  7",
    };
    for (int k = 0; k < 21; ++k)
        EXPECT_EQ(trimmed_row(3 + k), rows[k]) << "row " << 3 + k;
    EXPECT_EQ(trimmed_row(24), "Left/Right=Format  Up/Down=Tee  S=Scorecard  F10=Exit");
    EXPECT_EQ(attr_at(1, 3), 0x1c);
    EXPECT_EQ(attr_at(1, 6), 0x1f);
    EXPECT_EQ(attr_at(1, 24), 0x24);
}

// The longest names keep the tee's line within the page, one blank apart.
TEST_F(tee_handicaps_test, a_tee_of_long_names_keeps_its_line_on_the_page)
{
    tee_record tee = full_tee("NORTHERN HILLS GOLF CLU", "CHAMPIONSHIP", 'M');
    put_all({tee});
    show_handicaps({});
    EXPECT_EQ(trimmed_row(3), "NORTHERN HILLS GOLF CLU CHAMPIONSHIP M par 72 rating 71.1 slope 129 "
                              "6,820 yards");
}

// Right steps through the formats in their order and on to an allowance of
// the golfer's own; digits type it there; Left steps back.
TEST_F(tee_handicaps_test, right_steps_through_every_format_and_an_allowance_typed)
{
    add_scores_for_whs_index(277);
    put_all({tee_of("PINE VALLEY", "BLUE", 'M')});
    struct format_case {
        std::initializer_list<int16_t> codes;
        const char* format;
        const char* playing;   // after "Playing handicap, "
    };
    using namespace key;
    // clang-format off
    const format_case cases[] = {
        {{}, "individual stroke play 95 %",
         "individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29"},
        {{right}, "Stableford 95 %", "Stableford 95 % = 30.72 x 95 % = 29.19 -> 29"},
        {{right, right}, "par/bogey 95 %", "par/bogey 95 % = 30.72 x 95 % = 29.19 -> 29"},
        {{right, right, right}, "individual match play 100 %",
         "individual match play 100 % = 30.72 x 100 % = 30.72 -> 31"},
        {{right, right, right, right}, "four-ball stroke play 85 %",
         "four-ball stroke play 85 % = 30.72 x 85 % = 26.11 -> 26"},
        {{right, right, right, right, right}, "four-ball match play 90 %",
         "four-ball match play 90 % = 30.72 x 90 % = 27.65 -> 28"},
        {{right, right, right, right, right, right, '8', '0'},
         "other: 80 %   (digits type the allowance, 1 - 100)",
         "allowance 80 % = 30.72 x 80 % = 24.58 -> 25"},
        {{right, right, right, right, right, right, right, '8', '0', '5', backspace, '7'},
         "other: 87 %   (digits type the allowance, 1 - 100)",
         "allowance 87 % = 30.72 x 87 % = 26.73 -> 27"},
        {{right, right, right, right, right, right, '8', '0', left}, "four-ball match play 90 %",
         "four-ball match play 90 % = 30.72 x 90 % = 27.65 -> 28"},
        {{left, right, left}, "individual stroke play 95 %",
         "individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29"},
    };
    // clang-format on
    for (const format_case& c : cases) {
        SCOPED_TRACE(c.format);
        show_handicaps(c.codes);
        EXPECT_EQ(trimmed_row(5), std::string("Format: ") + c.format);
        EXPECT_EQ(playing_line(), std::string("Playing handicap, ") + c.playing);
    }
}

// 805 would be no allowance: the 5 is refused, with a beep and the message.
TEST_F(tee_handicaps_test, an_allowance_beyond_100_is_refused)
{
    add_scores_for_whs_index(277);
    put_all({tee_of("PINE VALLEY", "BLUE", 'M')});
    using namespace key;
    show_handicaps({right, right, right, right, right, right, '8', '0', '5'});
    EXPECT_EQ(message(), "Allowance not 1 - 100");
    EXPECT_EQ(keys.beeps, 1);
    EXPECT_EQ(row_text(5, 1, 19), "Format: other: 80 %");
}

// Playing handicap -3 gives one back on stroke index 16 .. 18 (holes 11, 7, 15).
TEST_F(tee_handicaps_test, a_plus_index_and_the_strokes_it_gives_back)
{
    add_scores_for_whs_index(-23);
    put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
    show_handicaps({});
    EXPECT_EQ(trimmed_row(4), "WHS index +2.3, after the round of 03/03/26");
    EXPECT_EQ(trimmed_row(6),
              "Course handicap = -2.3 x 129 / 113 + (71.1 - 72) = -3.53 -> -4 (+4)");
    EXPECT_EQ(trimmed_row(row_of("Strokes")),
              "Strokes           0  0  0  0  0  0 -1  0  0  0 -1  0  0  0 -1  0  0  0");
}

TEST_F(tee_handicaps_test, no_index_counts_every_hole_at_par_plus_5)
{
    put_all({full_tee("PINE VALLEY", "BLUE", 'M')});
    show_handicaps({});
    EXPECT_EQ(trimmed_row(4), "");
    EXPECT_NE(row_of("No WHS index yet (3 scores are needed): a hole counts at most par + 5"), 0);
    EXPECT_EQ(row_of("Course handicap"), 0);
    EXPECT_EQ(row_of("Strokes"), 0);
    EXPECT_EQ(trimmed_row(row_of("Net double bogey")),
              "Net double bogey  9  9  8 10  9  9  8 10  9  9  8 10  9  9  9  8 10  9");
}

// Up and Down go to the tees before and after it; the list comes back with
// its bar on the tee shown last.
TEST_F(tee_handicaps_test, up_and_down_step_through_the_tees_of_the_list)
{
    put_all({tee_of("A", "BLUE", 'M'), tee_of("B", "BLUE", 'M'), tee_of("C", "BLUE", 'M')});
    using namespace key;
    struct step_case {
        std::initializer_list<int16_t> codes;
        const char* tee;
    };
    const step_case cases[] = {
        {{}, "A  BLUE  M"},   {{down}, "B  BLUE  M"},           {{down, down, down}, "C  BLUE  M"},
        {{up}, "A  BLUE  M"}, {{down, down, up}, "B  BLUE  M"},
    };
    for (const step_case& c : cases) {
        show_handicaps(c.codes);
        EXPECT_EQ(row_text(3, 1, 10), c.tee);
    }
    press(enter);
    press(down);
    press(f10);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(screen_row(2).substr(32, 16), "COURSES AND TEES");
    EXPECT_EQ(attr_at(1, 5), 0x3f);
}

}   // namespace

namespace {

// S opens the tee's scorecard; the round it posts counts on the handicaps
// screen at once, and a tee without its holes has no card.
TEST_F(tee_handicaps_test, s_posts_a_scorecard_whose_round_counts_at_once)
{
    add_scores_for_whs_index(277);
    put_all({full_tee("PINE VALLEY", "BLUE", 'M'), tee_of("PINE VALLEY", "WHITE", 'M')});
    press(key::enter);
    keys.push_key('S');
    keys.type_text("050126");
    keys.push_key(key::enter);
    for (int hole = 0; hole < tee_hole_count; ++hole) {
        keys.type_text("5");
        keys.push_key(key::tab);
    }
    keys.push_key(key::f10);
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), "Added the round of 05/01/26 at PINE VALLEY: adjusted 90 (gross 90)");
    EXPECT_EQ(program.round_count, 4);
    // 16.6 off the new round, less 2.0 for an exceptional score 11.1 below the
    // index of 27.7 in effect, less 1.0 for four scores.
    EXPECT_EQ(trimmed_row(4), "WHS index 13.6, after the round of 05/01/26");
    EXPECT_EQ(trimmed_row(24), "Left/Right=Format  Up/Down=Tee  S=Scorecard  F10=Exit");

    keys.push_keys({key::enter, key::down, 'S'});
    EXPECT_FALSE(run_list());
    EXPECT_EQ(message(), "PINE VALLEY WHITE M has no hole pars and stroke indexes");
    EXPECT_EQ(program.round_count, 4);
}

}   // namespace
