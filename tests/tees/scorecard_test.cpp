// The scorecard through key scripts on the headless backend: the published
// tee's card with its rows under the holes and its totals, the totals that
// follow a score as it is typed, a plus index, no index, an earlier date of
// another index in effect, the post with its round and its place among the
// rounds, each refusal, and Esc and a hang-up that post nothing.
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "handicap/tee_handicaps.h"
#include "platform/signals.h"
#include "tees/scorecard.h"
#include "test_support.h"

namespace {

// 104 strokes on the card below: the 9 on hole 10 (par 4, stroke index 2)
// counts 8, and 98 count for the index.
const std::vector<const char*> card_104 = {"5", "4", "4", "6", "5", "5", "8", "5", "5",
                                           "9", "6", "4", "5", "5", "5", "7", "7", "9"};

class scorecard_test : public program_test {
protected:
    void SetUp() override
    {
        program_test::SetUp();
        tee = tee_with_holes();
    }

    // Five rounds in April 2026 whose differentials are all `differential`:
    // the index is it after the fifth (04/29/26), 2.0 less after the third.
    void add_april_rounds(int differential)
    {
        for (int day : {1, 8, 15, 22, 29})
            add_round(pack_date(2026, 4, day), 100, 1000 - differential, 113, 6500, "APRIL");
    }

    // The card's date typed and taken, then the scores, each followed by Tab.
    void fill_card(const char* date, const std::vector<const char*>& scores)
    {
        keys.type_text(date);
        keys.push_key(key::enter);
        for (const char* score : scores) {
            keys.type_text(score);
            keys.push_key(key::tab);
        }
    }

    // The card until it is left (its end), or until the script runs out.
    std::optional<tees::scorecard_end> run_card(const play_format& format = play_formats()[0])
    {
        try {
            return tees::scorecard_screen(tee, format, program.rounds_on_file(),
                                          program.rounds_on_file_to_change());
        } catch (const key_script_ended&) {
            return std::nullopt;
        }
    }

    // A row of the screen without its trailing blanks.
    std::string row(int number) const
    {
        std::string text = row_text(number);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::string message() const { return row(25); }

    const round_record& round_at(int index) const
    {
        return program.round_array[static_cast<size_t>(index)];
    }

    tee_record tee = blank_tee();
};

TEST_F(scorecard_test, the_published_tee_at_27_7)
{
    add_april_rounds(277);
    fill_card("050126", card_104);
    EXPECT_FALSE(run_card());
    EXPECT_EQ(row(3), "PINE VALLEY  BLUE  M    par 72   rating 71.1   slope 129   6,820 yards");
    EXPECT_EQ(row(5), "Date of the round  05/01/26");
    EXPECT_EQ(row(6), "WHS index 27.7 in effect on 05/01/26, after the round of 04/29/26");
    EXPECT_EQ(row(7), "Course handicap = 27.7 x 129 / 113 + (71.1 - 72) = 30.72 -> 31");
    EXPECT_EQ(row(8), "Playing handicap, individual stroke play 95 % = 30.72 x 95 % = 29.19 -> 29");
    // clang-format off
    const char* const holes[] = {
        "Hole            1  2  3  4  5  6  7  8  9 OUT 10 11 12 13 14 15 16 17 18  IN TOT",
        "Par             4  4  3  5  4  4  3  4  5  36  4  5  3  4  4  4  3  5  4  36  72",
        "Stroke index    7 11 15  1  5 13 17  9  3      2  8 16  4 12  6 18 10 14",
        "Strokes         2  2  1  2  2  1  1  2  2  15  2  2  1  2  1  2  1  2  1  14  29",
        "Net dbl bogey   8  8  6  9  8  8  6  8  9  70  8  9  6  8  8  8  6  9  7  69 139",
        "Score           5  4  4  6  5  5  8  5  5  47  9  6  4  5  5  5  7  7  9  57 104",
        "For the index   5  4  4  6  5  5  6  5  5  45  8  6  4  5  5  5  6  7  7  53  98",
        "Points          3  4  2  3  3  2  0  3  4  24  0  3  2  3  2  3  0  2  0  15  39",
    };
    // clang-format on
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(row(10 + k), holes[k]);
    EXPECT_EQ(row(19), "Gross score            104");
    EXPECT_EQ(row(20), "Adjusted gross score    98  each hole at most its net double bogey");
    EXPECT_EQ(row(21), "Net score               75  104 - 29 (playing handicap 29)");
    EXPECT_EQ(row(22), "Stableford points       39");
    EXPECT_EQ(row(23), "To post: rating 71.1, slope 129, 6,820 yards");
    EXPECT_EQ(attr_at(16, 15), 0x70);   // the score fields, as the editor's
    EXPECT_EQ(keys.beeps, 0);
}

// Stableford 95 % names its format; four-ball stroke play 85 % plays off 26,
// which moves the strokes, the net and the points, not the adjusted score.
TEST_F(scorecard_test, the_format_chosen_is_named_on_the_card)
{
    add_april_rounds(277);
    fill_card("050126", card_104);
    EXPECT_FALSE(run_card(play_formats()[4]));
    EXPECT_EQ(row(8), "Playing handicap, four-ball stroke play 85 % = 30.72 x 85 % = 26.11 -> 26");
    EXPECT_EQ(row(20).substr(0, 26), "Adjusted gross score    98");
    EXPECT_EQ(row(21), "Net score               78  104 - 26 (playing handicap 26)");
    EXPECT_EQ(row(22), "Stableford points       36");
}

// A score counts as soon as it is typed, before its field is left.
TEST_F(scorecard_test, the_totals_follow_every_key)
{
    add_april_rounds(277);
    fill_card("050126", {"5", "4"});
    keys.type_text("1");
    EXPECT_FALSE(run_card());
    EXPECT_EQ(row(15).substr(0, 23), "Score           5  4 1 ");   // as typed
    EXPECT_EQ(row(19), "Gross score             10  (3 of 18 holes scored)");
    EXPECT_EQ(row(21), "Net score                   once all 18 holes have a score");
    EXPECT_EQ(screen.cursor_col, 23);   // on the second cell of hole 3
    EXPECT_EQ(screen.cursor_row, 15);
}

// +2.3 on 71.1, 129: course handicap -4 (par + 1 on stroke index 15 - 18),
// playing handicap -3 (a stroke given back on 16 - 18); par on every hole
// but a 6 on hole 7, par 3 of stroke index 17.
TEST_F(scorecard_test, a_plus_index)
{
    add_april_rounds(-23);
    std::vector<const char*> pars = {"4", "4", "3", "5", "4", "4", "6", "4", "5",
                                     "4", "5", "3", "4", "4", "4", "3", "5", "4"};
    fill_card("050126", pars);
    EXPECT_FALSE(run_card());
    EXPECT_EQ(row(6), "WHS index +2.3 in effect on 05/01/26, after the round of 04/29/26");
    EXPECT_EQ(row(7), "Course handicap = -2.3 x 129 / 113 + (71.1 - 72) = -3.53 -> -4 (+4)");
    EXPECT_EQ(row(13),
              "Strokes         0  0  0  0  0  0 -1  0  0  -1  0  0 -1  0  0  0 -1  0  0  -2  -3");
    EXPECT_EQ(row(14),
              "Net dbl bogey   6  6  4  7  6  6  4  6  7  52  6  7  4  6  6  6  4  7  6  52 104");
    EXPECT_EQ(row(16).substr(0, 45), "For the index   4  4  3  5  4  4  4  4  5  37");
    EXPECT_EQ(row(19), "Gross score             75");
    EXPECT_EQ(row(20).substr(0, 26), "Adjusted gross score    73");
    EXPECT_EQ(row(21), "Net score               78  75 + 3 (playing handicap +3)");
}

// Without an index every hole counts at most par + 5; the strokes and the
// points stay blank, and the card is still posted (the first round of all).
TEST_F(scorecard_test, no_index)
{
    std::vector<const char*> scores(18, "6");
    scores[9] = "12";
    fill_card("050126", scores);
    keys.push_key(key::f10);
    const std::optional<tees::scorecard_end> end = run_card();
    ASSERT_TRUE(end);
    EXPECT_EQ(row(6),
              "No WHS index on 05/01/26 (3 scores are needed): a hole counts at most par + 5");
    EXPECT_EQ(row(7), "Playing handicap, individual stroke play 95 %: none without a WHS index");
    EXPECT_EQ(row(13), "Strokes");
    EXPECT_EQ(row(14),
              "Net dbl bogey   9  9  8 10  9  9  8  9 10  81  9 10  8  9  9  9  8 10  9  81 162");
    EXPECT_EQ(row(16).substr(0, 48), "For the index   6  6  6  6  6  6  6  6  6  54  9");
    EXPECT_EQ(row(17), "Points");
    EXPECT_EQ(row(21), "Net score                   needs a WHS index");
    EXPECT_EQ(end->message, "Added the round of 05/01/26 at PINE VALLEY: adjusted 111 (gross 114)");
    ASSERT_EQ(program.round_count, 1);
    EXPECT_EQ(round_at(0).adjusted_score, 111);
}

// The index in effect on 04/20/26 is the one after the round of 04/15/26,
// the third: 27.7 - 2.0 = 25.7, course handicap 28.44 -> 28, playing
// handicap 27.02 -> 27; the present index is 27.7.
TEST_F(scorecard_test, an_earlier_date_takes_the_index_in_effect_on_it)
{
    add_april_rounds(277);
    fill_card("042026", {"9"});
    EXPECT_FALSE(run_card());
    EXPECT_EQ(row(6), "WHS index 25.7 in effect on 04/20/26, after the round of 04/15/26");
    EXPECT_EQ(row(7), "Course handicap = 25.7 x 129 / 113 + (71.1 - 72) = 28.44 -> 28");
    EXPECT_EQ(row(8), "Playing handicap, individual stroke play 95 % = 28.44 x 95 % = 27.02 -> 27");
    // 27: stroke index 1 - 9 get 2 strokes, 10 (hole 17) and 11 (hole 2) 1.
    EXPECT_EQ(row(13).substr(0, 20), "Strokes         2  1");
    EXPECT_EQ(row(13).substr(66, 3), "  1");
}

// The round posted: its date, the tee's course, yardage, rating and slope,
// the gross as its raw score and the adjusted gross score; placed after the
// rounds of its date and before the later ones, the rounds marked changed.
TEST_F(scorecard_test, f10_posts_the_card_in_its_dates_place)
{
    add_april_rounds(277);
    add_round(pack_date(2026, 5, 1), 90, 700, 120, 6500, "SAME DAY");
    add_round(pack_date(2026, 6, 10), 90, 700, 120, 6500, "LATER");
    fill_card("050126", card_104);
    keys.push_key(key::f10);
    const std::optional<tees::scorecard_end> end = run_card();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->command, key::f10);
    EXPECT_EQ(end->message, "Added the round of 05/01/26 at PINE VALLEY: adjusted 98 (gross 104)");
    ASSERT_EQ(program.round_count, 8);
    const round_record& posted = round_at(6);
    EXPECT_EQ(posted.date, pack_date(2026, 5, 1));
    EXPECT_EQ(std::string(posted.course, course_name_length), "PINE VALLEY            ");
    EXPECT_EQ(posted.yardage, 6820);
    EXPECT_EQ(posted.raw_score, 104);
    EXPECT_EQ(posted.adjusted_score, 98);
    EXPECT_EQ(posted.rating, 711);
    EXPECT_EQ(posted.slope, 129);
    EXPECT_EQ(posted.tournament, ' ');
    EXPECT_EQ(std::string(round_at(5).course, 8), "SAME DAY");
    EXPECT_EQ(std::string(round_at(7).course, 5), "LATER");
    EXPECT_TRUE(program.golfer_modified);
}

// A yardage the rounds do not take is left out of the round, and the card
// says so before F10.
TEST_F(scorecard_test, a_yardage_outside_3000_7000_is_left_out)
{
    tee.yardage = 7240;
    fill_card("050126", card_104);
    keys.push_key(key::f10);
    ASSERT_TRUE(run_card());
    EXPECT_EQ(row(23),
              "To post: rating 71.1, slope 129, yardage 7,240 is outside 3000 - 7000: left out");
    ASSERT_EQ(program.round_count, 1);
    EXPECT_EQ(round_at(0).yardage, 0);
}

// Each refusal with its message and a beep; nothing is posted and the card
// stays open, the cursor where the message puts it.
TEST_F(scorecard_test, the_refusals)
{
    struct refusal_case {
        const char* name;
        const char* date;
        std::vector<const char*> scores;
        const char* message;
        int cursor_col, cursor_row;
    };
    const std::vector<const char*> all_2(18, "2"), all_17(18, "17");
    std::vector<const char*> low_adjusted(18, "2");
    low_adjusted[0] = "16";   // gross 50, adjusted 34 + 9
    std::vector<const char*> hole_7_left(card_104);
    hole_7_left[6] = "";
    // clang-format off
    const refusal_case cases[] = {
        {"a date after today", "122326", {}, "Illegal Date, must be 01/01/85 to 12/22/26", 20, 5},
        {"no date", "      ", {}, "Illegal Date, must be 01/01/85 to 12/22/26", 20, 5},
        {"a hole without a score", "050126", hole_7_left,
         "All 18 holes are needed: hole 7 has no score", 34, 15},
        {"a score over 20", "050126", {"5", "4", "25"}, "Hole score not 1 - 20", 22, 15},
        {"a score of 0", "050126", {"0"}, "Hole score not 1 - 20", 16, 15},
        {"a gross below 50", "050126", all_2, "Raw Score not 50 - 255", 72, 15},
        {"a gross above 255", "050126", all_17, "Raw Score not 50 - 255", 72, 15},
        {"an adjusted score below 50", "050126", low_adjusted, "Adjusted Score not 50 - 198",
         72, 15},
    };
    // clang-format on
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fill_card(c.date, c.scores);
        keys.push_key(key::f10);
        const int beeps = keys.beeps;
        EXPECT_FALSE(run_card());
        EXPECT_EQ(message(), c.message);
        EXPECT_GT(keys.beeps, beeps);
        EXPECT_EQ(program.round_count, 0);
        EXPECT_EQ(screen.cursor_col, c.cursor_col);
        EXPECT_EQ(screen.cursor_row, c.cursor_row);
    }
}

TEST_F(scorecard_test, a_full_file_takes_no_card)
{
    program.max_rounds = 1;
    add_round(pack_date(2026, 4, 1), 90, 700, 120);
    fill_card("050126", card_104);
    keys.push_key(key::f10);
    EXPECT_FALSE(run_card());
    EXPECT_EQ(message(), "No more rounds can be added: TARVIK keeps at most 1 rounds.");
    EXPECT_EQ(program.round_count, 1);
}

TEST_F(scorecard_test, a_tee_without_its_holes_has_no_card)
{
    EXPECT_EQ(tees::scorecard_refusal(tee), "");
    tee.stroke_indexes.reset();
    EXPECT_EQ(tees::scorecard_refusal(tee),
              "PINE VALLEY BLUE M has no hole pars and stroke indexes");
    tee.stroke_indexes = tee.hole_pars;
    tee.hole_pars.reset();
    EXPECT_EQ(tees::scorecard_refusal(tee),
              "PINE VALLEY BLUE M has no hole pars and stroke indexes");
}

// Esc leaves at once before any score; after one it asks, N stays on the
// card, Y leaves it. Nothing is posted either way.
TEST_F(scorecard_test, esc_asks_once_a_score_was_typed)
{
    keys.push_key(key::esc);
    const std::optional<tees::scorecard_end> at_once = run_card();
    ASSERT_TRUE(at_once);
    EXPECT_EQ(at_once->command, key::esc);

    fill_card("050126", {"5"});
    keys.push_key(key::esc);
    EXPECT_FALSE(run_card());
    EXPECT_EQ(message(), "Leave without posting this card? (Y/N)");

    fill_card("050126", {"5"});
    keys.push_keys({key::esc, 'N'});
    EXPECT_FALSE(run_card());
    EXPECT_EQ(message(), "");
    keys.push_keys({key::esc, 'Y'});
    const std::optional<tees::scorecard_end> left = run_card();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->command, key::esc);
    EXPECT_EQ(left->message, "");
    EXPECT_EQ(program.round_count, 0);
    EXPECT_FALSE(program.golfer_modified);
}

// A hang-up drops the card: the rounds are as they were.
TEST_F(scorecard_test, a_hang_up_drops_an_unfinished_card)
{
    add_april_rounds(277);
    fill_card("050126", card_104);
    keys.push_signal(SIGHUP);
    EXPECT_THROW(tees::scorecard_screen(tee, play_formats()[0], program.rounds_on_file(),
                                        program.rounds_on_file_to_change()),
                 run_interrupted);
    EXPECT_EQ(program.round_count, 5);
    EXPECT_FALSE(program.golfer_modified);
}

// The date field as the editor's: the slashes stepped over, a "/" going on
// to the next part with a 0 before one digit; Shift-Tab from hole 1 goes
// back to it, and a new date sets another index in effect.
TEST_F(scorecard_test, the_date_field_and_shift_tab_back_to_it)
{
    add_april_rounds(277);
    keys.type_text("4/2/26");
    keys.push_key(key::enter);
    keys.type_text("5");
    keys.push_keys({key::shift_tab, key::shift_tab});
    keys.type_text("05/01/26");   // a "/" after a full part only steps over its slash
    keys.push_key(key::tab);
    EXPECT_FALSE(run_card());
    EXPECT_EQ(row(5), "Date of the round  05/01/26");
    EXPECT_EQ(row(6), "WHS index 27.7 in effect on 05/01/26, after the round of 04/29/26");
    EXPECT_EQ(row(15).substr(0, 18), "Score           5 ");
    EXPECT_EQ(screen.cursor_col, 16);   // hole 1 again
}

}   // namespace
