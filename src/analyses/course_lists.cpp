// The course lists: playing frequency, lengths, ratings and slopes, and the
// course difficulties built the same way from the target scores. Each sorts
// the rounds by value and name (a stable sort keeps file order among equal
// keys) and shows one row per group from its latest round.
#include <algorithm>
#include <numeric>

#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"

namespace analyses {

namespace {

std::vector<int> rounds_in_file_order(const golfer_rounds& golfer)
{
    std::vector<int> order(static_cast<size_t>(golfer.count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// One entry per value and course name, highest value first, equal values
// by name; each entry is shown from the last round of its group.
std::vector<course_entry> entries_by_value(const golfer_rounds& golfer,
                                           const std::vector<int16_t>& value)
{
    std::vector<int> order = rounds_in_file_order(golfer);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (value[static_cast<size_t>(a)] != value[static_cast<size_t>(b)])
            return value[static_cast<size_t>(a)] > value[static_cast<size_t>(b)];
        return compare_course_names(golfer[a].course, golfer[b].course) < 0;
    });
    std::vector<course_entry> entries;
    for (size_t k = 0; k < order.size(); ++k) {
        const int round = order[k];
        const int16_t v = value[static_cast<size_t>(round)];
        const bool group_ends = k + 1 == order.size() ||
                                v != value[static_cast<size_t>(order[k + 1])] ||
                                !same_course_name(golfer[round], golfer[order[k + 1]]);
        if (group_ends)
            entries.push_back({round, v});
    }
    return entries;
}

template <typename value_of>
std::vector<course_entry> entries_by(const golfer_rounds& golfer, value_of value_of_round)
{
    std::vector<int16_t> value(static_cast<size_t>(golfer.count));
    for (int i = 0; i < golfer.count; ++i)
        value[static_cast<size_t>(i)] = static_cast<int16_t>(value_of_round(golfer[i]));
    return entries_by_value(golfer, value);
}

}   // namespace

std::vector<course_entry> course_frequency_rows(const golfer_rounds& golfer)
{
    std::vector<int> order = rounds_in_file_order(golfer);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare_course_names(golfer[a].course, golfer[b].course) < 0;
    });
    std::vector<course_entry> entries;
    int run_start = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const bool run_ends =
            k + 1 == order.size() || !same_course_name(golfer[order[k]], golfer[order[k + 1]]);
        if (run_ends) {
            const int times = static_cast<int>(k) + 1 - run_start;
            entries.push_back({order[k], static_cast<int16_t>(times)});
            run_start = static_cast<int>(k) + 1;
        }
    }
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const course_entry& a, const course_entry& b) { return a.value > b.value; });
    return entries;
}

std::vector<course_entry> course_length_rows(const golfer_rounds& golfer)
{
    return entries_by(golfer, [](const round_record& round) { return round.yardage; });
}

std::vector<course_entry> course_rating_rows(const golfer_rounds& golfer)
{
    return entries_by(golfer,
                      [&](const round_record& round) { return rating_used(round, golfer.sex); });
}

std::vector<course_entry> course_slope_rows(const golfer_rounds& golfer)
{
    return entries_by(golfer, [](const round_record& round) { return round.slope; });
}

std::vector<course_entry> course_difficulty_rows(const golfer_rounds& golfer)
{
    const int16_t index = compute_handicap(present_window(golfer)).index;
    return entries_by(golfer, [&](const round_record& round) {
        return rating_used(round, golfer.sex) +
               10 * classic_course_handicap(index, slope_used(round));
    });
}

}   // namespace analyses
