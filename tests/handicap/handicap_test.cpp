// Tests of the handicap engine: differentials and their rounding, the
// ranking of a window, the index and non-slope handicap, the yardage rating,
// the classic course handicap, the stroke control maximum and the tournament
// reduction. Every expected value below is worked out by hand from the rules
// of the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "handicap/handicap.h"

namespace {

constexpr int present_year = 2026;

// The rounds and the golfer of one case: a man's rounds, today in 2026.
struct engine_case {
    std::vector<round_record> rounds;
    char sex = 'M';
    int this_year = present_year - 1985;
};
engine_case golfer;

void reset_golfer(int this_year = present_year)
{
    golfer = engine_case{};
    golfer.this_year = this_year - 1985;
}

round_record make_round(int adjusted, int rating, int slope, int yardage,
                        uint16_t date = pack_date(present_year, 6, 1), char tournament = ' ')
{
    round_record round = blank_round();
    round.date = date;
    round.adjusted_score = static_cast<uint8_t>(adjusted);
    round.raw_score = static_cast<uint8_t>(adjusted);
    round.rating = static_cast<int16_t>(rating);
    round.slope = static_cast<uint8_t>(slope);
    round.yardage = static_cast<int16_t>(yardage);
    round.tournament = tournament;
    return round;
}

// A round on a slope-113 course whose differential (slope and non-slope
// alike) is exactly `differential` tenths: 85 strokes against 85.0 - d.
round_record round_with_differential(int differential,
                                     uint16_t date = pack_date(present_year, 6, 1),
                                     char tournament = ' ')
{
    return make_round(85, 850 - differential, 113, 6500, date, tournament);
}

void add_round(const round_record& round)
{
    golfer.rounds.push_back(round);
}

void add_rounds(int count, int differential)
{
    for (int i = 0; i < count; ++i)
        add_round(round_with_differential(differential));
}

// The case's golfer with `rounds` as the rounds on file.
golfer_rounds view_of(const std::vector<round_record>& rounds)
{
    return {rounds.data(), static_cast<int>(rounds.size()), golfer.sex, golfer.this_year};
}

// The window of up to 20 rounds ending at round `window_end` of `rounds`.
handicap_window window_of(const std::vector<round_record>& rounds, int window_end)
{
    return window_ending_at(view_of(rounds), window_end);
}

handicap_results run_window(int window_end)
{
    return compute_handicap(window_of(golfer.rounds, window_end));
}

handicap_results run_present()
{
    return run_window(static_cast<int>(golfer.rounds.size()) - 1);
}

TEST(yardage_rating, men_and_women_with_the_shortfall_deduction)
{
    struct test_case {
        char sex;
        int yardage;
        int rating;
    };
    const test_case cases[] = {
        {'M', 6500, 704},   // 70.445
        {'M', 6000, 682},   // 68.1727, no deduction
        {'M', 5999, 682},   // 68.1682 - 0.001
        {'M', 5000, 626},   // 63.627 - 1.0
        {'F', 5500, 707},   // 70.656, no deduction
        {'F', 5000, 674},   // 67.878 - 0.5
        {' ', 5000, 674},   // a new file without a sex scores as a woman
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sex << " " << c.yardage);
        EXPECT_EQ(yardage_rating(static_cast<int16_t>(c.yardage), c.sex), c.rating);
    }
}

TEST(classic_course_handicap, rounds_a_half_and_truncates_toward_zero)
{
    struct test_case {
        int16_t index;
        int slope;
        int16_t handicap;
    };
    const test_case cases[] = {{44, 113, 4},   {45, 113, 5},   {-12, 113, 0},
                               {-20, 113, -1}, {150, 130, 17}, {150, 55, 7}};
    for (const test_case& c : cases)
        EXPECT_EQ(classic_course_handicap(c.index, c.slope), c.handicap)
            << c.index << " on " << c.slope;
}

TEST(esc_maximum, six_plus_a_tenth_of_the_handicap_within_6_to_11)
{
    const int cases[][2] = {{-3, 6}, {0, 6},   {9, 6},   {10, 7},  {29, 8},
                            {36, 9}, {40, 10}, {49, 10}, {50, 11}, {55, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(esc_maximum(c[0]), c[1]) << "handicap " << c[0];
}

TEST(round_differential, rounds_to_tenths_with_halves_away_from_zero)
{
    struct test_case {
        int adjusted, rating, slope, yardage, rating_used, differential;
    };
    const test_case cases[] = {
        {78, 715, 130, 6500, 715, 57},    // 65 x 113 / 130 = 56.5
        {65, 715, 130, 6500, 715, -57},   // -65 x 113 / 130 = -56.5
        {90, 712, 125, 6500, 712, 170},   // 188 x 113 / 125 = 169.95
        {95, 700, 155, 6500, 700, 182},   // 250 x 113 / 155 = 182.26
        {66, 700, 60, 6500, 700, -75},    // -40 x 113 / 60 = -75.33
        {71, 710, 0, 6500, 710, 0},       // level with the rating
        {90, 0, 0, 6000, 682, 218},       // yardage rating, slope 113
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adjusted << " on " << c.rating << "/" << c.slope);
        const round_record round = make_round(c.adjusted, c.rating, c.slope, c.yardage);
        EXPECT_EQ(rating_used(round, 'M'), c.rating_used);
        EXPECT_EQ(round_differential(round, rating_used(round, 'M')), c.differential);
    }
}

TEST(compute_handicap, fewer_than_five_rounds_say_no_index_after_a_larger_window)
{
    reset_golfer();
    add_round(make_round(90, 0, 0, 6000));       // 682, 218
    add_round(make_round(78, 715, 130, 6500));   // 65 on slope 130
    add_rounds(2, 40);
    add_rounds(6, 100);

    const handicap_results larger = run_present();   // ten rounds: an index
    ASSERT_TRUE(larger.has_index);
    const handicap_results results = run_window(3);

    EXPECT_FALSE(results.has_index);
    EXPECT_EQ(results.rating_used[0], 682);
    EXPECT_EQ(results.differential[0], 218);
    EXPECT_EQ(results.ns_differential[0], 218);
    EXPECT_EQ(results.differential[1], 57);
    EXPECT_EQ(results.ns_differential[1], 65);
    EXPECT_EQ(results.ns_differential[3], 40);
    // Nothing of the larger window is left behind.
    EXPECT_EQ(results.index, 0);
    EXPECT_EQ(results.ns_handicap, 0);
    EXPECT_EQ(results.used_count, 0);
    EXPECT_EQ(results.differential_sum, 0);
    EXPECT_EQ(results.t_count, 0);
    EXPECT_EQ(results.reduced_index, no_reduction);
    EXPECT_EQ(stroke_control_handicap(results, 'M'), 36);
    EXPECT_EQ(stroke_control_handicap(results, 'F'), 40);
    EXPECT_EQ(stroke_control_handicap(larger, 'M'), larger.ns_handicap);
}

TEST(compute_handicap, window_size_sets_how_many_lowest_differentials_count)
{
    // Window position i has differential 200 - 10 i, so the newest rounds
    // are the lowest and the sort has to reverse the window.
    struct test_case {
        int n, used, sum, index, ns_handicap;
    };
    const test_case cases[] = {
        {5, 1, 160, 153, 15},   // 153.6; 15.36
        {6, 1, 150, 144, 14},   // 144.0; 14.4
        {16, 6, 450, 72, 7},    // 432 / 6 = 72.0
        {17, 7, 490, 67, 7},    // 470.4 / 7 = 67.2; 6.72
        {19, 9, 540, 57, 6},    // 518.4 / 9 = 57.6; 5.76
        {20, 10, 550, 52, 5},   // 52.8; 5.28
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n);
        reset_golfer();
        for (int i = 0; i < c.n; ++i)
            add_round(round_with_differential(200 - 10 * i));
        const handicap_results results = run_present();
        EXPECT_EQ(results.used_count, c.used);
        EXPECT_EQ(results.differential_sum, c.sum);
        EXPECT_EQ(results.ns_differential_sum, c.sum);
        EXPECT_EQ(results.index, c.index);
        EXPECT_EQ(results.ns_handicap, c.ns_handicap);
        EXPECT_EQ(results.best_order[0][0], c.n - 1);
        EXPECT_EQ(results.best_order[c.used - 1][0], c.n - c.used);
        EXPECT_EQ(results.best_order[c.n - 1][1], 0);
    }
}

TEST(compute_handicap, ranks_each_method_on_its_own_and_keeps_equal_rounds_in_order)
{
    reset_golfer();
    add_round(make_round(80, 700, 113, 6500));   // 100 / 100
    add_round(make_round(75, 700, 113, 6500));   //  50 /  50
    add_round(make_round(90, 700, 155, 6500));   // 146 / 200
    add_round(make_round(75, 700, 113, 6500));   //  50 /  50, equal to position 1
    add_round(make_round(85, 700, 113, 6500));   // 150 / 150
    add_round(make_round(95, 700, 155, 6500));   // 182 / 250

    const handicap_results results = run_present();

    const int slope_order[] = {1, 3, 0, 2, 4, 5};
    const int ns_order[] = {1, 3, 0, 4, 2, 5};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(results.best_order[k][0], slope_order[k]) << "rank " << k;
        EXPECT_EQ(results.best_order[k][1], ns_order[k]) << "rank " << k;
    }
    EXPECT_EQ(results.used_count, 1);
    EXPECT_EQ(results.differential_sum, 50);
    EXPECT_EQ(results.index, 48);
    EXPECT_EQ(results.ns_handicap, 5);
}

TEST(compute_handicap, index_truncates_and_non_slope_handicap_rounds)
{
    // Five rounds; the one that counts sits in the middle of the window.
    struct test_case {
        int lowest, index, ns_handicap;
    };
    const test_case cases[] = {
        {125, 120, 12},   // 120.0 exactly, not 119
        {-25, -23, -2},   // -24.0 + 1e-8 truncates to -23; -2.4 - 0.5
        {-5, -4, 0},      // -4.8; -0.48 - 0.5 = -0.98
        {-6, -5, -1},     // -5.76; -0.576 - 0.5 = -1.076
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lowest " << c.lowest);
        reset_golfer();
        add_rounds(2, 300);
        add_round(round_with_differential(c.lowest));
        add_rounds(2, 300);
        const handicap_results results = run_present();
        EXPECT_EQ(results.best_order[0][0], 2);
        EXPECT_EQ(results.index, c.index);
        EXPECT_EQ(results.ns_handicap, c.ns_handicap);
    }
}

TEST(compute_handicap, window_ends_where_asked_whatever_rounds_follow)
{
    reset_golfer();
    for (int i = 0; i < 30; ++i)
        add_round(round_with_differential(10 * i));

    const handicap_results results = run_window(23);

    EXPECT_EQ(results.differential[0], 40);     // round 4 opens the window
    EXPECT_EQ(results.differential[19], 230);   // round 23 closes it
    EXPECT_EQ(results.differential_sum, 850);   // rounds 4 .. 13
    EXPECT_EQ(results.index, 81);               // 81.6
    EXPECT_EQ(results.ns_handicap, 8);
}

TEST(compute_handicap, window_with_a_round_not_on_file)
{
    // The last 19 rounds on file and one more that is not: the same results
    // as when that round is added to the file, tournament rounds included.
    reset_golfer();
    for (int i = 0; i < 25; ++i)
        add_round(round_with_differential(100 + 7 * (i % 5), pack_date(present_year, 3, 1),
                                          i % 6 == 0 ? 'T' : ' '));
    const round_record next = round_with_differential(40, pack_date(present_year, 4, 1), 'T');

    std::vector<round_record> own(golfer.rounds.end() - 19, golfer.rounds.end());
    own.push_back(next);
    const handicap_results tried = compute_handicap(window_of(own, 19));
    golfer.rounds.push_back(next);
    const handicap_results on_file = run_present();

    EXPECT_EQ(tried.index, on_file.index);
    EXPECT_EQ(tried.ns_handicap, on_file.ns_handicap);
    EXPECT_EQ(tried.differential[19], 40);
    EXPECT_EQ(tried.differential_sum, on_file.differential_sum);
    // Tournament rounds 0, 6, 12, 18 and 24 of the file are this year's; the
    // own array holds the last four of them (from position 0) and the new round.
    EXPECT_EQ(on_file.t_count, 6);
    EXPECT_EQ(tried.t_count, 5);
    EXPECT_EQ(tried.t_best1, 40);
    EXPECT_EQ(tried.t_best1_round, 19);
    EXPECT_EQ(on_file.t_best1_round, 25);
}

// Twenty ordinary rounds of differential 15.7 that follow a test's older
// tournament rounds: they are the last 20 on file and give an index of 15.0
// (1570 x 0.96 / 10 = 150.72).
void add_window_of_index_150()
{
    add_rounds(20, 157);
}

TEST(tournament_reduction, worked_example_stays_above_one_stroke)
{
    reset_golfer();
    const uint16_t january = pack_date(present_year, 1, 10);
    add_round(make_round(80, 0, 0, 6182, january, 'T'));   // 690 from the yardage: 110
    add_round(round_with_differential(200, january, 'T'));
    add_round(round_with_differential(95, january, 'T'));   // displaces 110 to second
    add_round(round_with_differential(200, january, 'T'));
    add_round(round_with_differential(200, january, 'T'));
    add_round(round_with_differential(200, january, 'T'));
    add_window_of_index_150();

    const handicap_results results = run_present();

    EXPECT_EQ(results.index, 150);
    EXPECT_EQ(results.t_count, 6);
    EXPECT_EQ(results.t_best1, 95);
    EXPECT_EQ(results.t_best1_round, 2);
    EXPECT_EQ(results.t_best1_rating, 755);
    EXPECT_EQ(results.t_best2, 110);
    EXPECT_EQ(results.t_best2_round, 0);
    EXPECT_EQ(results.t_best2_rating, 690);
    EXPECT_EQ(results.t_average, 1025);
    EXPECT_EQ(results.etp_limit, 450);
    EXPECT_EQ(results.reduced_index, 148);
    EXPECT_EQ(effective_index(results.index, results.reduced_index), 150);
}

TEST(tournament_reduction, one_eligible_round_gives_no_reduction)
{
    reset_golfer();
    add_round(round_with_differential(20, pack_date(present_year, 1, 10), 'T'));
    add_window_of_index_150();

    const handicap_results results = run_present();

    EXPECT_EQ(results.t_count, 1);
    EXPECT_EQ(results.t_best1, 20);
    EXPECT_EQ(results.t_best2, 999);
    EXPECT_EQ(results.reduced_index, 9999);
    EXPECT_FALSE(tournament_reduction_tried(results));
}

TEST(tournament_reduction, second_best_must_be_more_than_three_strokes_below)
{
    // Two eligible rounds (limit 3.00) against an index of 15.0. Where there
    // is no reduction the average and the limit are not worked out.
    struct test_case {
        int best1, best2, average, reduced, effective;
    };
    const test_case cases[] = {
        {95, 120, 0, 9999, 150},      // exactly 3.0 below
        {95, 119, 1070, 137, 137},    // (1070 + 300 + 5) / 10
        {101, 119, 1100, 140, 150},   // reduced exactly 1.0 below: not used
        {99, 119, 1090, 139, 139},    // 1.1 below: used
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.best1 << " and " << c.best2);
        reset_golfer();
        const uint16_t january = pack_date(present_year, 1, 10);
        add_round(round_with_differential(c.best1, january, 'T'));
        add_round(round_with_differential(c.best2, january, 'T'));
        add_window_of_index_150();
        const handicap_results results = run_present();
        EXPECT_EQ(tournament_reduction_tried(results), c.average != 0);
        EXPECT_EQ(results.t_average, c.average);
        EXPECT_EQ(results.etp_limit, c.average == 0 ? 0 : 300);
        EXPECT_EQ(results.reduced_index, c.reduced);
        EXPECT_EQ(effective_index(results.index, results.reduced_index), c.effective);
    }
}

TEST(tournament_reduction, limit_grows_with_the_number_of_eligible_rounds)
{
    // Every tournament round has differential 5.0: average 500 hundredths.
    struct test_case {
        int t_count, limit, reduced;
    };
    const test_case cases[] = {
        {2, 300, 80}, {3, 350, 85},   {4, 400, 90},   {5, 430, 93},
        {9, 450, 95}, {10, 500, 100}, {39, 600, 110}, {40, 650, 115},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t_count << " tournament rounds");
        reset_golfer();
        for (int i = 0; i < c.t_count; ++i)
            add_round(round_with_differential(50, pack_date(present_year, 1, 10), 'T'));
        add_window_of_index_150();
        const handicap_results results = run_present();
        EXPECT_EQ(results.t_count, c.t_count);
        EXPECT_EQ(results.t_best1_round, 0);   // equal differentials: the older first
        EXPECT_EQ(results.t_best2_round, 1);
        EXPECT_EQ(results.etp_limit, c.limit);
        EXPECT_EQ(results.reduced_index, c.reduced);
    }
}

// Forty rounds: 0 .. 14 played in 2025, 15 .. 39 in 2026, all of
// differential 16.0 but five tournament rounds.
struct tournament_round {
    int round, differential;
};
constexpr tournament_round two_season_tournaments[] = {
    {10, 20}, {16, 95}, {18, 110}, {30, 30}, {35, 40}};

int two_season_differential(int round)
{
    for (const tournament_round& t : two_season_tournaments) {
        if (t.round == round)
            return t.differential;
    }
    return 160;
}

void add_two_seasons()
{
    for (int i = 0; i < 40; ++i) {
        const int k = i < 15 ? i : i - 15;
        const uint16_t date = pack_date(i < 15 ? 2025 : 2026, 1 + k / 3, 1 + (k % 3) * 9);
        const int differential = two_season_differential(i);
        add_round(round_with_differential(differential, date, differential == 160 ? ' ' : 'T'));
    }
}

TEST(tournament_reduction, eligibility_is_judged_from_today)
{
    struct test_case {
        int today_year, window_end, t_count, best1_round, best2_round;
    };
    const test_case cases[] = {
        // Last 20 rounds (20 .. 39) and this year's older rounds 16 and 18;
        // round 10, of 2025 and older than the last 20, never counts.
        {2026, 39, 4, 30, 35},
        // A window ending at round 25 looks only at rounds 0 .. 25, yet still
        // judges "last 20" from the whole file: round 10 stays out.
        {2026, 25, 2, 16, 18},
        // In a new year only the last 20 rounds of the file count.
        {2027, 39, 2, 30, 35},
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.today_year << ", window ending at " << c.window_end);
        reset_golfer(c.today_year);
        add_two_seasons();
        const handicap_results results = run_window(c.window_end);
        EXPECT_EQ(results.t_count, c.t_count);
        EXPECT_EQ(results.t_best1_round, c.best1_round);
        EXPECT_EQ(results.t_best1, two_season_differential(c.best1_round));
        EXPECT_EQ(results.t_best2_round, c.best2_round);
        EXPECT_EQ(results.t_best2, two_season_differential(c.best2_round));
    }
}

TEST(tournament_reduction, in_a_short_file_every_tournament_round_counts)
{
    // Eight rounds of an earlier year, all of them among the last 20.
    reset_golfer();
    const int differentials[] = {160, 60, 160, 160, 160, 40, 160, 160};
    for (int i = 0; i < 8; ++i) {
        const char flag = i == 1 || i == 5 ? 'T' : ' ';
        add_round(round_with_differential(differentials[i], pack_date(2024, 5, 1 + i), flag));
    }

    const handicap_results results = run_present();

    EXPECT_EQ(results.index, 48);   // (40 + 60) x 0.96 / 2
    EXPECT_EQ(results.t_count, 2);
    EXPECT_EQ(results.t_best1_round, 5);
    EXPECT_EQ(results.t_best2_round, 1);
    EXPECT_EQ(results.reduced_index, 9999);   // 6.0 + 3.0 is not below 4.8
}

TEST(effective_index, reduced_index_only_when_more_than_one_stroke_below)
{
    struct test_case {
        int index, reduced;
        bool applies;
        int effective;
    };
    const test_case cases[] = {
        {150, 148, false, 150},  {150, 140, false, 150},   // exactly 1.0 below
        {150, 139, true, 139},   {-20, -31, true, -31},
        {150, 9999, false, 150}, {32767, 9999, false, 32767},   // no reduction never applies
        {0, 32760, false, 0},                                   // reduced + 10 must not wrap
    };
    for (const test_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " against " << c.reduced);
        const auto index = static_cast<int16_t>(c.index);
        const auto reduced = static_cast<int16_t>(c.reduced);
        EXPECT_EQ(reduction_applies(index, reduced), c.applies);
        EXPECT_EQ(effective_index(index, reduced), c.effective);
    }
}

}   // namespace

namespace {

void expect_same_results(const handicap_results& a, const handicap_results& b)
{
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(a.rating_used[i], b.rating_used[i]);
        EXPECT_EQ(a.differential[i], b.differential[i]);
        EXPECT_EQ(a.ns_differential[i], b.ns_differential[i]);
        EXPECT_EQ(a.best_order[i][0], b.best_order[i][0]);
        EXPECT_EQ(a.best_order[i][1], b.best_order[i][1]);
    }
    EXPECT_EQ(a.has_index, b.has_index);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.ns_handicap, b.ns_handicap);
    EXPECT_EQ(a.t_count, b.t_count);
    EXPECT_EQ(a.t_best1, b.t_best1);
    EXPECT_EQ(a.t_best2, b.t_best2);
    EXPECT_EQ(a.t_best1_round, b.t_best1_round);
    EXPECT_EQ(a.t_best2_round, b.t_best2_round);
    EXPECT_EQ(a.t_best1_rating, b.t_best1_rating);
    EXPECT_EQ(a.t_best2_rating, b.t_best2_rating);
    EXPECT_EQ(a.reduced_index, b.reduced_index);
}

}   // namespace

TEST(round_digest, worked_out_once_it_changes_no_result_whatever_the_order_of_the_rounds)
{
    // 150 rounds of three years, this year's first met at round 39 and then
    // again among older ones (out of date order), tournaments every third
    // round, equal differentials among them, some rounds without a rating.
    reset_golfer();
    for (int i = 0; i < 150; ++i) {
        const int year = i == 39 || i == 78 || i >= 120 ? present_year : 2024 + i % 2;
        round_record round = round_with_differential(
            100 + (i * 37) % 90, pack_date(year, 1 + i % 12, 1 + i % 28), i % 3 == 0 ? 'T' : ' ');
        if (i % 11 == 0)
            round.rating = 0;
        add_round(round);
    }
    const golfer_rounds rounds = view_of(golfer.rounds);
    EXPECT_EQ(first_round_of_year(rounds.rounds, 150, rounds.this_year), 39);

    const round_digest plain = digest_rounds(rounds, false);
    const round_digest full = digest_rounds(rounds, true);
    for (int end = 0; end < rounds.count; ++end) {
        SCOPED_TRACE(testing::Message() << "window ending at " << end);
        const handicap_results alone = compute_handicap(window_ending_at(rounds, end));
        expect_same_results(alone, compute_handicap(window_ending_at(rounds, end, &plain)));
        expect_same_results(alone, compute_handicap(window_ending_at(rounds, end, &full)));
        handicap_window small = window_ending_at(rounds, end, &full);
        small.window_size = std::min(end + 1, 7);
        handicap_window small_alone = window_ending_at(rounds, end);
        small_alone.window_size = small.window_size;
        expect_same_results(compute_handicap(small_alone), compute_handicap(small));
    }
}
