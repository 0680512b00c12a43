// Tests of the WHS index: the half-up rounding, the score differential, the
// count table, the exceptional score reduction, the low index with its caps,
// the 54.0 limit, rounds that are not acceptable scores, and the WHS way of
// writing a value. Every expected value is worked out by hand from the rules.
#include <gtest/gtest.h>

#include <vector>

#include "handicap/whs.h"
#include "records/date_arithmetic.h"

namespace {

// A round of what the WHS index reads: the adjusted score, rating, slope and date.
round_record make_round(int adjusted, int rating, int slope, uint16_t date)
{
    round_record round = blank_round();
    round.date = date;
    round.adjusted_score = static_cast<uint8_t>(adjusted);
    round.rating = static_cast<int16_t>(rating);
    round.slope = static_cast<uint8_t>(slope);
    return round;
}

// A round on a slope-113 course whose differential, rounded or not, is
// exactly `differential` tenths: 85 strokes against a rating of 85.0 - d.
round_record scored(int differential, uint16_t date)
{
    return make_round(85, 850 - differential, 113, date);
}

// The day `k` days after 1 January 2000.
uint16_t day(int k)
{
    return add_days(pack_date(2000, 1, 1), k);
}

// The rounds of one case, in file order, and their history.
struct rounds_case {
    std::vector<round_record> rounds;

    // Rounds of these differentials on consecutive days from day `first`,
    // or `step` days apart.
    void add(const std::vector<int>& differentials, int first, int step = 1)
    {
        for (size_t k = 0; k < differentials.size(); ++k)
            rounds.push_back(scored(differentials[k], day(first + step * static_cast<int>(k))));
    }
    void add_repeated(int count, int differential, int first, int step = 1)
    {
        add(std::vector<int>(static_cast<size_t>(count), differential), first, step);
    }
    std::vector<whs_round> history() const
    {
        return whs_history({rounds.data(), static_cast<int>(rounds.size()), 'M', 2026 - 1985});
    }
};

int total_reduction(const whs_index& index)
{
    int total = 0;
    for (int k = 0; k < index.scores; ++k)
        total += index.record[k].reduction;
    return total;
}

TEST(whs_rounding, halves_go_up_toward_the_higher_value)
{
    struct quotient {
        int64_t numerator, denominator;
        int32_t expected;
    };
    // clang-format off
    const quotient cases[] = {
        {1055, 10, 106}, {-155, 10, -15}, {-156, 10, -16}, {-154, 10, -15},
        {1054, 10, 105}, {203, 2, 102}, {-203, 2, -101}, {0, 7, 0}, {-1, 2, 0}, {-3, 2, -1},
    };
    // clang-format on
    for (const quotient& c : cases)
        EXPECT_EQ(whs_round_half_up(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
}

TEST(whs_differential, is_113_over_slope_times_strokes_over_rating_half_up)
{
    struct differential_case {
        int adjusted, rating, slope, expected;
    };
    // clang-format off
    const differential_case cases[] = {
        {78, 715, 130, 57},     // 6.5 over on slope 130: 5.65 -> 5.7
        {65, 715, 130, -56},    // 6.5 under: -5.65 -> -5.6
        {90, 712, 125, 170},    // 16.9952 -> 17.0
        {72, 730, 140, -8},     // -0.807 -> -0.8
        {72, 730, 130, -9},     // -0.869 -> -0.9
        {80, 710, 130, 78},     // 7.823 -> 7.8
        {85, 727, 113, 123},    // slope 113: the strokes over the rating themselves
    };
    // clang-format on
    for (const differential_case& c : cases)
        EXPECT_EQ(whs_score_differential(make_round(c.adjusted, c.rating, c.slope, day(0))),
                  c.expected)
            << c.adjusted << " on " << c.rating << "/" << c.slope;
}

TEST(whs_history, rounds_without_rating_or_slope_are_listed_but_never_counted)
{
    rounds_case golfer;
    golfer.add({100, 120}, 0);
    golfer.rounds.push_back(make_round(85, 0, 125, day(2)));   // no rating
    golfer.rounds.push_back(make_round(85, 700, 0, day(3)));   // no slope
    golfer.add({90}, 4);
    const std::vector<whs_round> history = golfer.history();

    ASSERT_EQ(history.size(), 5u);
    EXPECT_FALSE(history[2].acceptable);
    EXPECT_FALSE(history[3].acceptable);
    EXPECT_FALSE(history[3].index.has_index);   // still two scores
    EXPECT_EQ(history[3].index.scores, 2);
    const whs_index& index = history[4].index;
    ASSERT_TRUE(index.has_index);
    EXPECT_EQ(index.scores, 3);
    EXPECT_EQ(index.record[2].round, 4);
    EXPECT_EQ(index.value, 90 - 20);
    EXPECT_EQ(whs_entry_of(index, 2), nullptr);
    EXPECT_EQ(whs_entry_of(index, 4), &index.record[2]);
}

TEST(whs_history, an_unrated_round_keeps_the_index_it_follows)
{
    rounds_case golfer;
    golfer.add({100, 120, 110}, 0);
    golfer.rounds.push_back(make_round(85, 0, 0, day(3)));
    const std::vector<whs_round> history = golfer.history();
    EXPECT_EQ(history[3].index.value, history[2].index.value);
    EXPECT_EQ(history[3].index.scores, 3);
    EXPECT_EQ(whs_index_text(history[1].index), "NH");
}

// Records of 3 to 20 scores of differentials 10.0, 10.3, 10.6, ... on days
// far enough apart that no index of the 365 days before is there to cap.
TEST(whs_history, each_row_of_the_count_table)
{
    struct table_row {
        int scores, counted, adjustment, index;
    };
    // clang-format off
    const table_row rows[] = {
        {3, 1, -20, 80}, {4, 1, -10, 90}, {5, 1, 0, 100}, {6, 2, -10, 92}, {7, 2, 0, 102},
        {8, 2, 0, 102}, {9, 3, 0, 103}, {10, 3, 0, 103}, {11, 3, 0, 103}, {12, 4, 0, 105},
        {13, 4, 0, 105}, {14, 4, 0, 105}, {15, 5, 0, 106}, {16, 5, 0, 106}, {17, 6, 0, 108},
        {18, 6, 0, 108}, {19, 7, 0, 109}, {20, 8, 0, 111},
    };
    // clang-format on
    rounds_case golfer;
    for (int k = 0; k < 20; ++k)
        golfer.add({100 + 3 * k}, 400 * k - 5000);
    const std::vector<whs_round> history = golfer.history();
    for (const table_row& row : rows) {
        const whs_index& index = history[static_cast<size_t>(row.scores - 1)].index;
        ASSERT_TRUE(index.has_index) << row.scores;
        EXPECT_EQ(index.rule.counted, row.counted) << row.scores;
        EXPECT_EQ(index.rule.adjustment, row.adjustment) << row.scores;
        EXPECT_EQ(index.value, row.index) << row.scores;
        EXPECT_FALSE(index.has_low) << row.scores;
        for (int k = 0; k < index.scores; ++k)
            EXPECT_EQ(index.record[k].counts, k < row.counted) << row.scores << " " << k;
    }
    EXPECT_FALSE(history[1].index.has_index);
    const whs_index& full = history[19].index;
    EXPECT_EQ(full.counted_sum, 100 + 103 + 106 + 109 + 112 + 115 + 118 + 121);
    EXPECT_EQ(full.average, 111);   // 110.5 half up
}

TEST(whs_history, of_equal_differentials_the_older_round_counts_first)
{
    rounds_case golfer;
    golfer.add({120, 100, 100, 130, 95, 100}, 0);
    const std::vector<whs_round> history = golfer.history();
    const whs_index& four = history[3].index;
    EXPECT_TRUE(four.record[1].counts);
    EXPECT_FALSE(four.record[2].counts);
    const whs_index& six = history[5].index;   // 9.5 and the older 10.0 count
    EXPECT_EQ(six.counted_order[0], 4);
    EXPECT_EQ(six.counted_order[1], 1);
    EXPECT_EQ(six.value, 98 - 10);   // 9.75 -> 9.8, less 1.0
}

TEST(whs_caps, published_cases)
{
    struct cap_case {
        int32_t index, low, expected;
        whs_cap cap;
    };
    // clang-format off
    const cap_case cases[] = {
        {116, 65, 106, whs_cap::soft},     // 11.6 - 1.05 = 10.55 -> 10.6
        {182, 102, 152, whs_cap::hard},    // soft 15.7 is 5.5 above: 10.2 + 5.0
        {134, 100, 132, whs_cap::soft},
        {171, 131, 166, whs_cap::soft},
        {250, 131, 181, whs_cap::hard},    // no more than 18.1 however high
        {540, 131, 181, whs_cap::hard},
        {131, 100, 131, whs_cap::none},    // 3.1 above: the half of 0.1 rounds back
        {130, 100, 130, whs_cap::none},
        {80, 100, 80, whs_cap::none},      // no cap downward
        {0, -50, -10, whs_cap::soft},      // a low of +5.0: 0.0 - 1.0 = +1.0
        {-5, -50, -12, whs_cap::soft},     // +0.5 - 0.75 = +1.25 -> +1.2
    };
    // clang-format on
    for (const cap_case& c : cases) {
        const whs_capped capped = whs_capped_index(c.index, c.low);
        EXPECT_EQ(capped.value, c.expected) << c.index << " over " << c.low;
        EXPECT_EQ(capped.cap, c.cap) << c.index << " over " << c.low;
    }
}

TEST(whs_caps, keep_the_arithmetic_they_are_written_out_with)
{
    const whs_capped soft = whs_capped_index(116, 65);
    EXPECT_EQ(soft.above_low, 51);
    EXPECT_EQ(soft.soft_excess, 21);
    EXPECT_EQ(soft.soft_half_hundredths, 105);
    EXPECT_EQ(soft.soft_hundredths, 1055);
    EXPECT_EQ(soft.soft_value, 106);
    const whs_capped hard = whs_capped_index(182, 102);
    EXPECT_EQ(hard.soft_hundredths, 1570);
    EXPECT_EQ(hard.soft_value, 157);
}

TEST(whs_exceptional_reduction, against_the_unrounded_differential)
{
    struct reduction_case {
        round_record round;
        int32_t index_in_effect, expected;
    };
    const reduction_case cases[] = {
        {scored(79, day(0)), 148, 0},                 // 6.9 below
        {scored(78, day(0)), 148, 10},                // 7.0 below
        {scored(49, day(0)), 148, 10},                // 9.9 below
        {scored(48, day(0)), 148, 20},                // 10.0 below
        {scored(-100, day(0)), 148, 20},              // far below
        {scored(-78, day(0)), -8, 10},                // plus index, 7.0 below
        {make_round(80, 710, 130, day(0)), 148, 0},   // 7.823: rounds to 7.0 below, is 6.977
    };
    for (const reduction_case& c : cases)
        EXPECT_EQ(whs_exceptional_reduction(c.round, c.index_in_effect), c.expected)
            << c.round.rating << "/" << static_cast<int>(c.round.slope) << " against "
            << c.index_in_effect;
}

// Twelve rounds of 20.0, then 17.2, 15.2, 15.0, 15.0 and four of 14.0: the
// index is 14.8; a round of 6.8 brings the lowest eight to 108.0, 13.5
// without the reduction and 12.5 with it.
TEST(whs_history, published_exceptional_score)
{
    rounds_case golfer;
    golfer.add_repeated(12, 200, 0);
    golfer.add({172, 152, 150, 150, 140, 140, 140, 140, 68}, 12);
    const std::vector<whs_round> history = golfer.history();

    EXPECT_EQ(history[19].index.value, 148);
    const whs_round& exceptional = history[20];
    EXPECT_TRUE(exceptional.has_index_in_effect);
    EXPECT_EQ(exceptional.index_in_effect, 148);
    EXPECT_EQ(exceptional.reduction_set_off, 10);
    const whs_index& index = exceptional.index;
    int32_t unreduced = 0;
    for (int k = 0; k < index.scores; ++k) {
        EXPECT_EQ(index.record[k].reduction, 10) << k;
        if (index.record[k].counts)
            unreduced += index.record[k].differential;
    }
    EXPECT_EQ(whs_round_half_up(unreduced, 8), 135);
    EXPECT_EQ(index.counted_sum, 1080 - 80);
    EXPECT_EQ(index.value, 125);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(history[static_cast<size_t>(k)].reduction_set_off, 0);
}

// Twenty rounds of 15.0, then two of 7.5 on one day: both are 7.5 below the
// 15.0 of the day before (the second is not compared with the index the
// first left), so the older scores carry 2.0 and the second round 1.0; the
// reductions fade as the next twenty rounds come.
TEST(whs_history, exceptional_scores_add_up_on_one_day_and_fade)
{
    rounds_case golfer;
    golfer.add_repeated(20, 150, 0);
    golfer.add({75}, 20);
    golfer.add({75}, 20);
    golfer.add_repeated(20, 150, 21);
    const std::vector<whs_round> history = golfer.history();

    EXPECT_EQ(history[20].reduction_set_off, 10);
    EXPECT_EQ(history[20].index.value, 131);   // 140.6 -> 141, less 1.0
    EXPECT_EQ(history[21].index_in_effect, 150);
    EXPECT_EQ(history[21].reduction_set_off, 10);
    const whs_index& both = history[21].index;
    EXPECT_EQ(both.record[18].reduction, 20);   // the first 7.5
    EXPECT_EQ(both.record[19].reduction, 10);   // the second
    EXPECT_EQ(both.record[0].reduction, 20);
    EXPECT_EQ(both.value, 113);   // (5.5 + 6.5 + 6 x 13.0) / 8 = 11.25
    EXPECT_EQ(history[22].index_in_effect, 113);

    EXPECT_EQ(total_reduction(history[39].index), 20 + 10);   // both 7.5s still there
    EXPECT_EQ(total_reduction(history[40].index), 10);        // the second one alone
    EXPECT_EQ(total_reduction(history[41].index), 0);
    for (size_t k = 22; k < history.size(); ++k)
        EXPECT_EQ(history[k].reduction_set_off, 0);
}

// Rounds out of date order: the index in effect is the one after the last
// round before it in file order with an earlier date.
TEST(whs_history, the_index_in_effect_of_a_round_out_of_date_order)
{
    rounds_case golfer;
    golfer.add_repeated(5, 200, 0);   // indexes 18.0, 19.0, 20.0 after days 2, 3, 4
    golfer.add({100}, 3);             // against 18.0, not the 20.0 of day 4
    golfer.add({100}, 5);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_EQ(history[5].index_in_effect, 180);
    EXPECT_EQ(history[5].reduction_set_off, 10);
    EXPECT_EQ(history[6].index_in_effect, history[5].index.value);
    EXPECT_FALSE(history[2].has_index_in_effect);
}

// Nineteen rounds of 20.0 in 1991, a twentieth on `issued`, and one more on
// `played`: the low index is the twentieth's when it was issued in the 365
// days before `played`, else there is none.
TEST(whs_low_index, the_365_days_before_the_round)
{
    struct span_case {
        uint16_t issued, played;
        bool has_low;
    };
    // clang-format off
    const span_case cases[] = {
        {pack_date(2000, 1, 6), pack_date(2001, 1, 5), true},      // 365 days, across the year's end
        {pack_date(2000, 1, 5), pack_date(2001, 1, 5), false},     // 366: 2000 is a leap year
        {pack_date(2000, 2, 29), pack_date(2001, 2, 28), true},    // the leap day, 365 days before
        {pack_date(2000, 2, 28), pack_date(2001, 2, 28), false},
        {pack_date(2001, 2, 27), pack_date(2001, 2, 28), true},    // the day before
        {pack_date(2001, 2, 28), pack_date(2001, 2, 28), false},   // the same day
    };
    // clang-format on
    for (const span_case& c : cases) {
        rounds_case golfer;
        golfer.add_repeated(19, 200, -3000);
        golfer.rounds.push_back(scored(200, c.issued));
        golfer.rounds.push_back(scored(200, c.played));
        const std::vector<whs_round> history = golfer.history();
        const whs_index& index = history[20].index;
        EXPECT_EQ(index.has_low, c.has_low)
            << mmddyy_text(c.issued) << " " << mmddyy_text(c.played);
        if (!c.has_low)
            continue;
        EXPECT_EQ(index.low_index, 200);
        EXPECT_EQ(index.low_round, 19);
        EXPECT_EQ(index.low_date, c.issued);
    }
}

// Rounds of 20.0, 20.0, 20.0, 19.0 and sixteen of 20.0 on consecutive days:
// the lowest index of the year is the 18.0 of three scores, issued again
// with four (19.0 - 1.0), and the later of the two is the one named; there is
// none before the record is full.
TEST(whs_low_index, counts_indexes_of_fewer_than_20_scores)
{
    rounds_case golfer;
    golfer.add({200, 200, 200, 190}, 0);
    golfer.add_repeated(16, 200, 4);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_EQ(history[2].index.value, 180);
    EXPECT_EQ(history[3].index.value, 180);
    EXPECT_FALSE(history[18].index.has_low);
    const whs_index& full = history[19].index;
    ASSERT_TRUE(full.has_low);
    EXPECT_EQ(full.low_index, 180);
    EXPECT_EQ(full.low_round, 3);
    EXPECT_EQ(full.low_date, day(3));
    EXPECT_EQ(full.capped.cap, whs_cap::none);
    EXPECT_EQ(full.value, 199);   // (19.0 + 7 x 20.0) / 8 = 19.875
}

// 20.0, 10.0 and eighteen of 20.0, each more than a year after the one
// before (index 18.8). Years later on one day a round of 15.0 (index 18.1)
// and one of 20.0 that drops the 10.0 (19.4): the day issued 19.4, and the
// lower index of its first round does not count.
TEST(whs_low_index, a_day_of_several_rounds_issues_its_last_index)
{
    rounds_case golfer;
    golfer.add({200, 100}, -5000, 400);
    golfer.add_repeated(18, 200, -4200, 400);
    golfer.add({150, 200}, 4000, 0);
    golfer.add({200}, 4001);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_EQ(history[19].index.value, 188);
    EXPECT_EQ(history[20].index.value, 181);
    EXPECT_EQ(history[21].index.value, 194);
    EXPECT_FALSE(history[21].index.has_low);   // its own day does not count
    const whs_index& next_day = history[22].index;
    ASSERT_TRUE(next_day.has_low);
    EXPECT_EQ(next_day.low_index, 194);
    EXPECT_EQ(next_day.low_round, 21);
    EXPECT_EQ(next_day.low_date, day(4000));
}

// Twenty rounds of 20.0 on consecutive days (18.0 issued on day 2, 19.0 on
// days 3 and 5), then one more out of date order on day 2: the index after it
// is the one day 2 issued, so the low index of a later round is 19.0.
TEST(whs_low_index, a_round_out_of_date_order_issues_its_day_again)
{
    rounds_case golfer;
    golfer.add_repeated(20, 200, 0);
    golfer.add({200}, 2);
    golfer.add({200}, 30);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_FALSE(history[20].index.has_low);   // nothing issued before day 2
    const whs_index& later = history[21].index;
    ASSERT_TRUE(later.has_low);
    EXPECT_EQ(later.low_index, 190);
    EXPECT_EQ(later.low_round, 5);
}

// Twenty rounds of 10.0 (the low index 8.0 of three scores), then thirteen of
// 30.0: the lowest eight average 12.5, 4.5 above the low, capped to 11.8.
TEST(whs_low_index, caps_the_index_in_the_history)
{
    rounds_case golfer;
    golfer.add_repeated(20, 100, 0);
    golfer.add_repeated(13, 300, 20);
    const std::vector<whs_round> history = golfer.history();
    const whs_index& index = history[32].index;
    ASSERT_TRUE(index.has_low);
    EXPECT_EQ(index.low_index, 80);
    EXPECT_EQ(index.table_value, 125);
    EXPECT_EQ(index.capped.cap, whs_cap::soft);
    EXPECT_EQ(index.capped.soft_hundredths, 1250 - 75);
    EXPECT_EQ(index.value, 118);
}

TEST(whs_history, an_index_is_at_most_54_0)
{
    rounds_case golfer;
    golfer.add({560, 600, 580, 700}, 0);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_FALSE(history[2].index.limited);   // 56.0 - 2.0 = 54.0
    EXPECT_EQ(history[2].index.value, 540);
    const whs_index& index = history[3].index;   // 56.0 - 1.0
    EXPECT_TRUE(index.limited);
    EXPECT_EQ(index.capped.value, 550);
    EXPECT_EQ(index.value, 540);
    EXPECT_EQ(whs_index_text(index), "54.0");
}

TEST(whs_history, a_plus_index)
{
    rounds_case golfer;
    golfer.add_repeated(5, -15, 0);
    const std::vector<whs_round> history = golfer.history();
    EXPECT_EQ(history[4].index.value, -15);
    EXPECT_EQ(whs_index_text(history[4].index, 5), " +1.5");
    EXPECT_EQ(whs_value_text(history[4].differential), "+1.5");
}

TEST(whs_text, values_as_the_whs_writes_them)
{
    struct text_case {
        int32_t tenths;
        int width;
        const char* expected;
    };
    // clang-format off
    const text_case cases[] = {
        {-15, 0, "+1.5"}, {-5, 0, "+0.5"}, {0, 0, "0.0"}, {5, 0, "0.5"}, {124, 0, "12.4"},
        {540, 0, "54.0"}, {-100, 5, "+10.0"}, {124, 5, " 12.4"}, {0, 5, "  0.0"},
        {1234, 3, "123.4"},
    };
    // clang-format on
    for (const text_case& c : cases)
        EXPECT_EQ(whs_value_text(c.tenths, c.width), c.expected) << c.tenths;
    EXPECT_EQ(whs_index_text(whs_index{}, 5), "   NH");
}

}   // namespace

// The present index is the history's last, in every part the menu and the
// tee screens read, also for a record with caps, reductions and a round out
// of date order.
TEST(whs_present_index, is_the_last_of_the_history)
{
    rounds_case golfer;
    golfer.add_repeated(20, 150, 0);
    golfer.add({75, 75}, 20, 0);
    golfer.add({300, 40, 260}, 40, 3);
    golfer.add({120}, 30);
    golfer.rounds.push_back(make_round(90, 0, 0, day(60)));   // not an acceptable score
    const std::vector<whs_round> history = golfer.history();
    const golfer_rounds view{golfer.rounds.data(), static_cast<int>(golfer.rounds.size()), 'M',
                             2026 - 1985};
    const whs_index present = whs_present_index(view);
    const whs_index& last = history.back().index;
    EXPECT_TRUE(present.has_index);
    EXPECT_EQ(present.value, last.value);
    EXPECT_EQ(present.scores, last.scores);
    EXPECT_EQ(present.has_low, last.has_low);
    EXPECT_EQ(present.low_index, last.low_index);
    EXPECT_EQ(total_reduction(present), total_reduction(last));
    EXPECT_FALSE(whs_present_index({golfer.rounds.data(), 0, 'M', 41}).has_index);
}
