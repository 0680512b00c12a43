// Tests of the WHS index history (F8) and its worked computation, through the
// headless backend: the frame, one page's columns with every mark, the keys
// of both screens and the way back, and the computation's arithmetic for the
// caps, the table's adjustment, the 54.0 limit and too few scores. Every
// expectation is worked out by hand from the rounds of the case.
#include <string>

#include "displays/displays.h"
#include "records/date_arithmetic.h"
#include "test_support.h"

namespace {

class whs_history_test : public program_test {
protected:
    // Round `k` of the case, dated k days after 1 January 2026, on a course
    // of rating 70.0 and slope 113, so that its differential, rounded or
    // not, is exactly `strokes_over` strokes.
    void add_scored(int strokes_over)
    {
        const int k = program.round_count;
        add_round(add_days(pack_date(2026, 1, 1), k), 70 + strokes_over, 700, 113, 6500,
                  ("R" + std::to_string(k)).c_str());
    }
    void add_unrated()
    {
        const int k = program.round_count;
        add_round(add_days(pack_date(2026, 1, 1), k), 85, 0, 0, 6000, "UNRATED");
    }

    // Runs the list on the keys given; true when it returned to the main menu
    // with every key used.
    bool run(std::initializer_list<int16_t> codes)
    {
        keys.push_keys(codes);
        const bool to_menu = displays::whs_history_display() == key::main_menu;
        EXPECT_THROW(wait_key(), key_script_ended);   // every key was read
        return to_menu;
    }
    // Runs the keys given and stops where the script ends, on either screen.
    void run_until_the_keys_end(std::initializer_list<int16_t> codes)
    {
        keys.push_keys(codes);
        EXPECT_THROW(displays::whs_history_display(), key_script_ended);
    }

    std::string trimmed_row(int row)
    {
        const std::string text = screen_row(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

// 37 rounds: 20 of 10.0 (R0 .. R19), one without rating or slope, one of 2.0
// that is 8.0 below the index of 10.0 in effect (a reduction of 1.0 on it and
// on the 19 scores before it), and 15 of 30.0 (R22 .. R36). The lowest index
// issued is 8.0: after R2 (3 scores: 10.0 - 2.0) and from R21 to R33. R34 has
// 10.6; R35 13.3, soft capped to 12.2; R36 15.9, hard capped to 13.0.
class whs_history_page_test : public whs_history_test {
protected:
    void SetUp() override
    {
        whs_history_test::SetUp();
        for (int k = 0; k < 20; ++k)
            add_scored(10);
        add_unrated();
        add_scored(2);
        for (int k = 0; k < 15; ++k)
            add_scored(30);
    }
};

TEST_F(whs_history_page_test, frame_of_the_list)
{
    std::memcpy(program.golfer_name, "JO SMITH", 8);
    EXPECT_TRUE(run({key::f10}));
    EXPECT_EQ("JO SMITH" + std::string(23, ' ') + "WHS INDEX HISTORY" + std::string(17, ' ') +
                  "FILE: SMITH.TVG",
              screen_row(2));
    EXPECT_EQ("DATE     COURSE NAME             RATE SLP ADJ  DIFF  ESR INDEX   LOW" +
                  std::string(12, ' '),
              screen_row(3));
    EXPECT_EQ("WHS index from the adjusted scores on file; no playing conditions adjustment    ",
              screen_row(24));
    EXPECT_EQ("CrDn, CrUp,   PgDn, PgUp,    Home, End,  Enter=Computation  F10=Exit this screen",
              screen_row(25));
    EXPECT_EQ(0x1c, attr_at(1, 3));
    EXPECT_EQ(0x1f, attr_at(1, 4));
    EXPECT_EQ(0x1f, attr_at(80, 23));
    EXPECT_EQ(0x24, attr_at(1, 24));
    EXPECT_EQ(0x24, attr_at(80, 25));
    EXPECT_EQ(cursor_shape::hidden, screen.shape);
}

TEST_F(whs_history_page_test, the_last_page_with_the_marks_of_the_bottom_rows_index)
{
    EXPECT_TRUE(run({key::f10}));
    // R36's index counts R21 (1.0), R16 .. R19 (9.0 after the reduction) and
    // the three oldest of 30.0; the reduction stays on R21 and what precedes.
    EXPECT_EQ("01/18/26 R17                     70.0 113  80  10.0*  -1  10.0", trimmed_row(4));
    struct row_case {
        int row;
        const char* columns_34_to_70;
    };
    // clang-format off
    const row_case rows[] = {
        {6,  "70.0 113  80  10.0*  -1  10.0   8.0  "},   // R19: 20 scores, a low index
        {7,  "          85 -----       10.0   8.0  "},    // no rating or slope
        {8,  "70.0 113  72   2.0*E -1   8.0   8.0  "},   // the exceptional score
        {9,  "70.0 113 100  30.0*       8.0   8.0  "},
        {12, "70.0 113 100  30.0        8.0   8.0  "},
        {21, "70.0 113 100  30.0       10.6   8.0  "},
        {22, "70.0 113 100  30.0       12.2   8.0 S"},
        {23, "70.0 113 100  30.0       13.0   8.0 H"},
    };
    // clang-format on
    for (const row_case& c : rows)
        EXPECT_EQ(c.columns_34_to_70, row_text(c.row, 34, 70)) << "row " << c.row;
    EXPECT_EQ("02/06/26 R36", row_text(23, 1, 12));
    EXPECT_EQ(std::string(10, ' '), row_text(23, 71, 80));
    EXPECT_EQ(0x1c, attr_at(58, 23));   // the bottom row's index, as the classic list has it
    EXPECT_EQ(0x1e, attr_at(62, 22));
    EXPECT_EQ(0x1b, attr_at(70, 23));
}

TEST_F(whs_history_page_test, keys_move_the_list_and_f10_or_esc_go_back)
{
    struct key_case {
        std::initializer_list<int16_t> codes;
        const char* top_course;
    };
    const key_case cases[] = {
        {{key::f10}, "R17"},   // the last page at first
        {{key::esc}, "R17"},
        {{key::home, key::up, key::f10}, "R0 "},
        {{key::end, key::down, key::f10}, "R17"},
        {{key::home, key::down, key::down, key::esc}, "R2 "},
        {{key::home, key::pgdn, key::f10}, "R17"},   // 20 on, kept to the last page
        {{key::pgup, key::f10}, "R0 "},
        {{key::up, 'X', key::f1, key::f10}, "R16"},   // other keys change nothing
    };
    for (const key_case& c : cases) {
        EXPECT_TRUE(run(c.codes));
        EXPECT_EQ(c.top_course, row_text(4, 10, 12));
    }
}

TEST_F(whs_history_page_test, enter_shows_the_computation_and_its_keys_come_back_to_the_list)
{
    // Enter shows the index after the bottom row; the computation's own keys
    // choose the round, and F10 or Esc bring the list back as it was.
    struct key_case {
        std::initializer_list<int16_t> codes;
        const char* as_of;
    };
    const key_case cases[] = {
        {{key::enter}, "02/06/26"},   // R36
        {{key::enter, key::up}, "02/05/26"},
        {{key::enter, key::pgup}, "01/17/26"},   // R16
        {{key::enter, key::home, key::up}, "01/01/26"},
        {{key::enter, key::home, key::pgdn}, "01/21/26"},   // R20
        {{key::enter, key::home, key::end, key::down}, "02/06/26"},
        {{key::home, key::enter}, "01/20/26"},   // R19, the bottom of the first page
    };
    for (const key_case& c : cases) {
        run_until_the_keys_end(c.codes);
        EXPECT_EQ("WHS INDEX COMPUTATION", row_text(2, 30, 50));
        EXPECT_EQ(c.as_of, row_text(3, 7, 14));
    }
    for (int16_t leave : {key::f10, key::esc}) {
        run_until_the_keys_end({key::pgup, key::down, key::enter, key::up, leave});
        EXPECT_EQ("WHS INDEX HISTORY", row_text(2, 32, 48));
        EXPECT_EQ("R1 ", row_text(4, 10, 12));
        EXPECT_EQ("UNRATED", row_text(23, 10, 16));   // R20
    }
}

TEST_F(whs_history_page_test, the_computation_writes_out_the_record_and_the_caps)
{
    run_until_the_keys_end({key::enter});
    EXPECT_EQ("As of 02/06/26: 20 scores in the record, oldest first", trimmed_row(3));
    EXPECT_EQ(0x1c, attr_at(7, 3));
    EXPECT_EQ(" # DATE      DIFF  ESR   NET", row_text(4, 1, 28));
    EXPECT_EQ(" 1 01/17/26  10.0 -1.0   9.0 * ", row_text(5, 1, 31));
    EXPECT_EQ(" 5 01/22/26   2.0 -1.0   1.0 *E", row_text(9, 1, 31));
    EXPECT_EQ("20 02/06/26  30.0       30.0   ", row_text(14, 41, 71));
    const char* working[] = {
        "Counted, lowest first:   1.0   9.0   9.0   9.0   9.0  30.0  30.0  30.0",
        "8 lowest of 20: 127.0 / 8 = 15.9",
        "No adjustment for 20 scores",
        "Low index: 8.0, issued after the round of 02/03/26",   // R33, the last of 8.0
        "Soft cap: 15.9 - 8.0 = 7.9; 7.9 - 3.0 = 4.9; 15.9 - 2.45 = 13.45 -> 13.5",
        "Hard cap: 13.5 - 8.0 = 5.5, more than 5.0: 8.0 + 5.0 = 13.0",
        "",
    };
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(working[k], trimmed_row(16 + k)) << "row " << 16 + k;
    EXPECT_EQ("WHS index after this round:  13.0", trimmed_row(23));
    EXPECT_EQ(0x1c, attr_at(33, 23));
    EXPECT_EQ("* counts  E set off a reduction  +1.5 = plus index, -1.5 in the arithmetic",
              trimmed_row(24));

    run_until_the_keys_end({key::enter, key::up});
    EXPECT_EQ("8 lowest of 20: 106.0 / 8 = 13.3", trimmed_row(17));
    EXPECT_EQ("Soft cap: 13.3 - 8.0 = 5.3; 5.3 - 3.0 = 2.3; 13.3 - 1.15 = 12.15 -> 12.2",
              trimmed_row(20));
    EXPECT_EQ("", trimmed_row(21));
    EXPECT_EQ("WHS index after this round:  12.2", trimmed_row(23));

    run_until_the_keys_end({key::enter, key::up, key::up});
    EXPECT_EQ("No cap: 10.6 - 8.0 = 2.6, not more than 3.0 above the low index", trimmed_row(20));
}

TEST_F(whs_history_page_test, a_round_without_rating_or_slope_keeps_the_index_before_it)
{
    run_until_the_keys_end({key::enter, key::home, key::pgdn});
    EXPECT_EQ("As of 01/21/26: 20 scores in the record, oldest first", trimmed_row(3));
    EXPECT_EQ("This round has no rating or slope: it is no score and leaves the index as it was",
              screen_row(15));
    EXPECT_EQ(" 1 01/01/26  10.0       10.0 * ", row_text(5, 1, 31));
    EXPECT_EQ("8 lowest of 20: 80.0 / 8 = 10.0", trimmed_row(17));
    EXPECT_EQ("WHS index after this round:  10.0", trimmed_row(23));
}

TEST_F(whs_history_test, the_computation_of_few_scores_the_adjustment_and_the_limit)
{
    struct score_case {
        std::vector<int> strokes_over;
        std::vector<const char*> working;   // rows 16 on
        const char* index;
    };
    const score_case cases[] = {
        {{12, 20}, {"Not enough scores for a WHS index (3 are needed)", ""}, "   NH"},
        {{12, 20, 15},
         {"Counted, lowest first:  12.0", "1 lowest of 3: 12.0 / 1 = 12.0",
          "Adjustment for 3 scores: 12.0 - 2.0 = 10.0", "No low index: fewer than 20 scores", ""},
         " 10.0"},
        {{1, 2, 3, 4, 5, 6},
         {"Counted, lowest first:   1.0   2.0", "2 lowest of 6: 3.0 / 2 = 1.5",
          "Adjustment for 6 scores: 1.5 - 1.0 = 0.5"},
         "  0.5"},
        {{0, 1, 2},   // a plus index
         {"Counted, lowest first:   0.0", "1 lowest of 3: 0.0 / 1 = 0.0",
          "Adjustment for 3 scores: 0.0 - 2.0 = -2.0"},
         " +2.0"},
        {{65, 70, 75},
         {"Counted, lowest first:  65.0", "1 lowest of 3: 65.0 / 1 = 65.0",
          "Adjustment for 3 scores: 65.0 - 2.0 = 63.0", "No low index: fewer than 20 scores",
          "Limit: 63.0 is more than 54.0, the highest index: 54.0", ""},
         " 54.0"},
    };
    for (const score_case& c : cases) {
        SetUp();
        for (int strokes : c.strokes_over)
            add_scored(strokes);
        run_until_the_keys_end({key::enter});
        const std::string scores = std::to_string(c.strokes_over.size()) + " scores";
        EXPECT_EQ("As of " + date_text(program.round_array[c.strokes_over.size() - 1].date) + ": " +
                      scores + " in the record, oldest first",
                  trimmed_row(3));
        const size_t working_rows = c.working.size();
        for (size_t k = 0; k < working_rows; ++k)
            EXPECT_EQ(c.working[k], trimmed_row(16 + static_cast<int>(k))) << scores;
        EXPECT_EQ(std::string("WHS index after this round: ") + c.index, trimmed_row(23));
    }
}

TEST_F(whs_history_test, with_no_rounds_the_list_is_empty_and_enter_does_nothing)
{
    EXPECT_TRUE(run({key::enter, key::f10}));
    EXPECT_EQ("WHS INDEX HISTORY", row_text(2, 32, 48));
    for (int row = 4; row <= 23; ++row)
        EXPECT_EQ(std::string(80, ' '), screen_row(row)) << row;
}

}   // namespace
