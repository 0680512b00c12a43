// Tests of the WHS results kept for the run's rounds: made once for the
// rounds as they stand, and made again whenever they differ, whoever
// changed them.
#include <gtest/gtest.h>

#include <vector>

#include "handicap/whs_kept.h"
#include "program/program.h"
#include "records/date_arithmetic.h"

namespace {

round_record round_of(int adjusted, int k)
{
    round_record round = blank_round();
    round.date = add_days(pack_date(2000, 1, 1), k);
    round.adjusted_score = static_cast<uint8_t>(adjusted);
    round.rating = 700;
    round.slope = 113;
    return round;
}

class whs_kept_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_run_state();
        for (int k = 0; k < 25; ++k)
            rounds.push_back(round_of(80 + k % 7, k));
    }
    golfer_rounds view() const { return {rounds.data(), static_cast<int>(rounds.size()), 'M', 41}; }
    std::vector<round_record> rounds;
};

TEST_F(whs_kept_test, reads_of_the_same_rounds_share_one_history)
{
    const std::vector<whs_round>& first = whs_history_of_run(view());
    const std::vector<whs_round>* made = &first;
    EXPECT_EQ(&whs_history_of_run(view()), made);
    EXPECT_EQ(whs_present_index_of_run(view()).value, first.back().index.value);
    EXPECT_EQ(first.size(), rounds.size());
}

// A score changed in place, a round removed and one added: each read after
// the change gives the results of the rounds as they now stand.
TEST_F(whs_kept_test, a_change_of_the_rounds_has_the_results_made_again)
{
    const int before = whs_present_index_of_run(view()).value;
    whs_history_of_run(view());
    rounds.back().adjusted_score = 60;   // a much better last round
    const int lowered = whs_present_index_of_run(view()).value;
    EXPECT_LT(lowered, before);
    EXPECT_EQ(whs_history_of_run(view()).back().index.value, lowered);
    EXPECT_EQ(lowered, whs_history(view()).back().index.value);

    rounds.pop_back();
    EXPECT_EQ(whs_history_of_run(view()).size(), rounds.size());
    EXPECT_EQ(whs_present_index_of_run(view()).value, whs_history(view()).back().index.value);
    rounds.push_back(round_of(120, 40));
    EXPECT_EQ(whs_present_index_of_run(view()).value, whs_history(view()).back().index.value);
    EXPECT_EQ(whs_history_of_run(view()).size(), rounds.size());
}

}   // namespace
