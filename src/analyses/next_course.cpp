// Effect of the next course played: for every course entry, the adjusted
// scores of one more round there that would move the index or the
// non-slope handicap. The engine itself decides: each probe runs it on the
// window the next round would make, the last 19 rounds on file and the new
// round. The index only grows with the new round's differential, and the
// differential with the score, so a search by halves over the scores finds
// each threshold. The engine's answers are kept per differential, since
// that is all of the new round the index (or the handicap) depends on.
#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"

namespace analyses {

namespace {

constexpr int lowest_score = 50, highest_score = 198;   // the round editor's range

class next_round_window {
public:
    explicit next_round_window(const golfer_rounds& golfer)
        : sex(golfer.sex), this_year(golfer.this_year)
    {
        const int kept = std::min(golfer.count, window_capacity - 1);
        std::copy(golfer.rounds + golfer.count - kept, golfer.rounds + golfer.count, rounds);
        size = kept + 1;
    }

    // The index (tenths, before any tournament reduction) and the non-slope
    // handicap after one more round on this course with this score.
    int16_t index_after(const round_record& course, int score)
    {
        const round_record& round = next_round(course, score);
        return answer(index_by_differential, round_differential(round, rating_used(round, sex)),
                      round)
            .index;
    }
    int16_t handicap_after(const round_record& course, int score)
    {
        const round_record& round = next_round(course, score);
        const int ns_differential = 10 * round.adjusted_score - rating_used(round, sex);
        return answer(handicap_by_differential, ns_differential, round).ns_handicap;
    }

private:
    struct standing {
        int16_t index, ns_handicap;
    };

    const round_record& next_round(const round_record& course, int score)
    {
        round_record& round = rounds[size - 1];
        round = course;
        round.adjusted_score = static_cast<uint8_t>(score);
        round.tournament = ' ';
        return round;
    }

    standing answer(std::unordered_map<int, standing>& known, int differential,
                    const round_record& round)
    {
        const auto found = known.find(differential);
        if (found != known.end())
            return found->second;
        const golfer_rounds with_next_round{rounds, size, sex, this_year};
        const handicap_results results =
            compute_handicap(window_ending_at(with_next_round, size - 1));
        const standing now{results.index, results.ns_handicap};
        index_by_differential.emplace(round_differential(round, rating_used(round, sex)), now);
        handicap_by_differential.emplace(10 * round.adjusted_score - rating_used(round, sex), now);
        return now;
    }

    round_record rounds[window_capacity];
    int size = 0;
    char sex;
    int this_year;
    std::unordered_map<int, standing> index_by_differential, handicap_by_differential;
};

// The highest score whose value is below `present`, 0 when none is; and
// the lowest score whose value is above it, 0 when none is. The value
// never falls as the score rises.
template <typename value_at>
uint8_t highest_score_below(int present, value_at value)
{
    if (value(lowest_score) >= present)
        return 0;
    int low = lowest_score, high = highest_score + 1;   // value(low) < present <= value(high)
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (value(middle) < present ? low : high) = middle;
    }
    return static_cast<uint8_t>(low);
}

template <typename value_at>
uint8_t lowest_score_above(int present, value_at value)
{
    if (value(highest_score) <= present)
        return 0;
    int low = lowest_score - 1, high = highest_score;   // value(low) <= present < value(high)
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (value(middle) > present ? high : low) = middle;
    }
    return static_cast<uint8_t>(high);
}

// The rounds that start a course entry: by name, yardage, rating and slope,
// the first round on file of each combination.
std::vector<int> first_round_of_each_course(const golfer_rounds& golfer)
{
    std::vector<int> order(static_cast<size_t>(golfer.count));
    std::iota(order.begin(), order.end(), 0);
    auto key_order = [&](int a, int b) {
        const round_record &x = golfer[a], &y = golfer[b];
        const int tees = compare_tees(x, y);
        return tees != 0 ? tees < 0 : x.slope < y.slope;
    };
    std::stable_sort(order.begin(), order.end(), key_order);
    std::vector<int> firsts;
    for (size_t k = 0; k < order.size(); ++k)
        if (k == 0 || key_order(order[k - 1], order[k]))
            firsts.push_back(order[k]);
    return firsts;
}

}   // namespace

next_course_effect next_course_rows(const golfer_rounds& golfer)
{
    next_course_effect effect;
    const handicap_results present = compute_handicap(present_window(golfer));
    effect.index = present.index;
    effect.ns_handicap = present.ns_handicap;
    next_round_window next(golfer);
    for (const int round : first_round_of_each_course(golfer)) {
        const round_record& course = golfer[round];
        auto index_at = [&](int score) { return next.index_after(course, score); };
        auto handicap_at = [&](int score) { return next.handicap_after(course, score); };
        next_course_row row;
        row.round = round;
        row.course_handicap = classic_course_handicap(effect.index, slope_used(course));
        row.lower_index = highest_score_below(effect.index, index_at);
        row.raise_index = lowest_score_above(effect.index, index_at);
        row.lower_handicap = highest_score_below(effect.ns_handicap, handicap_at);
        row.raise_handicap = lowest_score_above(effect.ns_handicap, handicap_at);
        effect.rows.push_back(row);
    }
    return effect;
}

}   // namespace analyses
