// Tests of a scorecard's sums and of the WHS index in effect on a day: the
// published tee's card with its counts for the index, points and net; a plus
// index; no index; and the index in effect on days with and without rounds,
// the same as the history gives a round placed on that day. Every expected
// value is worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "handicap/card_sums.h"
#include "handicap/whs.h"
#include "records/date_arithmetic.h"
#include "records/round_placing.h"
#include "test_support.h"

namespace {

// 104 strokes, 6 of them over a net double bogey of course handicap 31: 2 on
// hole 7 (par 3, 6 at most), 1 on hole 10, 1 on hole 16, 2 on hole 18.
const hole_numbers card_scores = {5, 4, 4, 6, 5, 5, 8, 5, 5, 9, 6, 4, 5, 5, 5, 7, 7, 9};

hole_numbers field(const card_sums& sums, int card_hole::*value)
{
    hole_numbers numbers{};
    for (size_t h = 0; h < numbers.size(); ++h)
        numbers[h] = sums.holes[h].*value;
    return numbers;
}

// 27.7: course handicap 30.72 -> 31 (stroke index 1 - 13 get 2 strokes for
// the net double bogey), playing handicap 29.19 -> 29 (1 - 11 get 2).
TEST(card_sums, the_published_tee_at_27_7)
{
    const card_sums sums = card_sums_of(277, tee_with_holes(), 95, card_scores);
    EXPECT_EQ(sums.course_handicap, 31);
    EXPECT_EQ(sums.playing_handicap, 29);
    EXPECT_EQ(field(sums, &card_hole::strokes),
              (hole_numbers{2, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(field(sums, &card_hole::most),
              (hole_numbers{8, 8, 6, 9, 8, 8, 6, 8, 9, 8, 9, 6, 8, 8, 8, 6, 9, 7}));
    // The 9 on the par 4 of stroke index 2 counts 8 and scores no point.
    EXPECT_EQ(sums.holes[9].counted, 8);
    EXPECT_EQ(sums.holes[9].points, 0);
    EXPECT_EQ(field(sums, &card_hole::counted),
              (hole_numbers{5, 4, 4, 6, 5, 5, 6, 5, 5, 8, 6, 4, 5, 5, 5, 6, 7, 7}));
    EXPECT_EQ(field(sums, &card_hole::points),
              (hole_numbers{3, 4, 2, 3, 3, 2, 0, 3, 4, 0, 3, 2, 3, 2, 3, 0, 2, 0}));
    EXPECT_EQ(sums.holes_scored, 18);
    EXPECT_EQ(sums.gross, 104);
    EXPECT_EQ(sums.adjusted_gross, 98);
    EXPECT_EQ(sums.points, 39);
    EXPECT_EQ(sums.net, 75);
}

// The format moves the strokes, the points and the net, never the adjusted
// gross score: four-ball stroke play 85 % is 26.11 -> 26 (1 - 8 get 2).
TEST(card_sums, the_format_leaves_the_adjusted_gross_score_alone)
{
    const card_sums sums = card_sums_of(277, tee_with_holes(), 85, card_scores);
    EXPECT_EQ(sums.playing_handicap, 26);
    EXPECT_EQ(sums.holes[1].strokes, 1);   // stroke index 11
    EXPECT_EQ(sums.adjusted_gross, 98);
    EXPECT_EQ(sums.net, 78);
    EXPECT_EQ(sums.points, 36);   // a stroke less, a point less, on holes 2, 8 and 17
}

// +2.3: course handicap -3.53 -> -4 gives one back on stroke index 15 - 18
// (net double bogey par + 1 there), playing handicap -3.35 -> -3 on 16 - 18.
TEST(card_sums, a_plus_index)
{
    hole_numbers pars = *tee_with_holes().hole_pars;
    pars[6] = 6;   // a 6 on the par 3 of stroke index 17
    const card_sums sums = card_sums_of(-23, tee_with_holes(), 95, pars);
    EXPECT_EQ(sums.course_handicap, -4);
    EXPECT_EQ(sums.playing_handicap, -3);
    EXPECT_EQ(field(sums, &card_hole::strokes),
              (hole_numbers{0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0}));
    EXPECT_EQ(sums.holes[2].most, 4);   // par 3, stroke index 15: par + 1
    EXPECT_EQ(sums.holes[3].most, 7);   // par 5, stroke index 1: par + 2
    EXPECT_EQ(sums.holes[6].counted, 4);
    EXPECT_EQ(sums.holes[6].points, 0);
    EXPECT_EQ(sums.holes[11].points, 1);   // par on a hole that gives a stroke back
    EXPECT_EQ(sums.gross, 75);
    EXPECT_EQ(sums.adjusted_gross, 73);
    EXPECT_EQ(sums.net, 78);   // 75 + 3
}

// Without an index every hole counts at most par + 5, and there is no
// playing handicap: no strokes, points or net. A hole not scored counts
// nothing, and the net waits for all 18.
TEST(card_sums, no_index_and_holes_not_scored)
{
    hole_numbers scores{};
    scores[9] = 10;   // par 4: counts 9
    scores[0] = 12;   // par 4: counts 9
    const card_sums none = card_sums_of(std::nullopt, tee_with_holes(), 95, scores);
    EXPECT_FALSE(none.course_handicap);
    EXPECT_FALSE(none.playing_handicap);
    EXPECT_EQ(field(none, &card_hole::most),
              (hole_numbers{9, 9, 8, 10, 9, 9, 8, 9, 10, 9, 10, 8, 9, 9, 9, 8, 10, 9}));
    EXPECT_EQ(none.holes_scored, 2);
    EXPECT_EQ(none.gross, 22);
    EXPECT_EQ(none.adjusted_gross, 18);
    EXPECT_EQ(none.points, 0);
    EXPECT_FALSE(none.net);

    const card_sums partial = card_sums_of(277, tee_with_holes(), 95, scores);
    EXPECT_EQ(partial.adjusted_gross, 16);
    EXPECT_EQ(partial.points, 0);
    EXPECT_EQ(partial.holes[4].counted, 0);
    EXPECT_FALSE(partial.net);
}

round_record dated_round(uint16_t date, int differential)
{
    round_record round = blank_round();
    round.date = date;
    round.adjusted_score = 100;
    round.rating = static_cast<int16_t>(1000 - differential);   // slope 113: the differential
    round.slope = 113;
    return round;
}

// Five rounds of 27.7 in April 2026: the index is 25.7 after the third
// (27.7 - 2.0), 26.7 after the fourth, 27.7 after the fifth. A round out of
// date order on file (the last, of 04/10/26) counts on from where it stands.
TEST(whs_index_in_effect, on_a_day_with_or_without_a_round)
{
    std::vector<round_record> rounds;
    for (int day : {1, 8, 15, 22, 29})
        rounds.push_back(dated_round(pack_date(2026, 4, day), 277));
    const golfer_rounds golfer{rounds.data(), 5, 'M', 41};
    const std::vector<whs_round> history = whs_history(golfer);
    struct in_effect_case {
        int month, day;
        std::optional<int32_t> index;
        int after_round;
    };
    const in_effect_case cases[] = {
        {3, 31, std::nullopt, -1},
        {4, 1, std::nullopt, -1},
        {4, 15, std::nullopt, 1},
        {4, 16, 257, 2},
        {4, 22, 257, 2},
        {4, 23, 267, 3},
        {5, 1, 277, 4},
        {12, 22, 277, 4},
    };
    for (const in_effect_case& c : cases) {
        const uint16_t date = pack_date(2026, c.month, c.day);
        SCOPED_TRACE(mmddyy_text(date));
        EXPECT_EQ(whs_index_in_effect_on(history, golfer, date), c.index);
        EXPECT_EQ(whs_last_round_before(golfer, date), c.after_round);
    }
}

// For every day around rounds in and out of date order, the index in effect
// is the one the history gives a round of that day once it is placed.
TEST(whs_index_in_effect, is_what_a_round_placed_on_that_day_gets)
{
    std::vector<round_record> rounds;
    for (int day : {1, 8, 15, 22, 29})
        rounds.push_back(dated_round(pack_date(2026, 4, day), 150 + 10 * day));
    rounds.push_back(dated_round(pack_date(2026, 4, 10), 90));   // out of date order
    rounds.push_back(dated_round(pack_date(2026, 5, 3), 200));
    const int16_t count = static_cast<int16_t>(rounds.size());
    for (int day = 1; day <= 35; ++day) {
        const uint16_t date = add_days(pack_date(2026, 3, 31), day);
        SCOPED_TRACE(mmddyy_text(date));
        std::vector<round_record> placed = rounds;
        placed.resize(rounds.size() + 1);
        int16_t placed_count = count;
        bool changed = false;
        const golfer_rounds before{rounds.data(), count, 'M', 41};
        const std::optional<int32_t> in_effect =
            whs_index_in_effect_on(whs_history(before), before, date);
        const int at = place_new_round({placed.data(), placed_count, int16_t(count + 1), changed},
                                       dated_round(date, 100));
        const whs_round after =
            whs_history({placed.data(), placed_count, 'M', 41})[static_cast<size_t>(at)];
        EXPECT_EQ(after.has_index_in_effect, in_effect.has_value());
        EXPECT_EQ(after.index_in_effect, in_effect.value_or(0));
    }
}

}   // namespace
