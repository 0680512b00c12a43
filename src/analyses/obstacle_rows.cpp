// Obstacle ratings: how much harder each course and set of tees is rated
// than its length alone makes it, the rating less the yardage rating.
#include <algorithm>
#include <numeric>

#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"

namespace analyses {

namespace {

// By name, yardage, rating and then date (packed dates compare unsigned),
// so that the first round of each combination is the one first played.
bool played_before(const golfer_rounds& golfer, int a, int b)
{
    const round_record &x = golfer[a], &y = golfer[b];
    const int tees = compare_tees(x, y);
    return tees != 0 ? tees < 0 : x.date < y.date;
}

}   // namespace

obstacle_list obstacle_rows(const golfer_rounds& golfer, obstacle_order order)
{
    std::vector<int> rounds(static_cast<size_t>(golfer.count));
    std::iota(rounds.begin(), rounds.end(), 0);
    std::stable_sort(rounds.begin(), rounds.end(),
                     [&](int a, int b) { return played_before(golfer, a, b); });
    obstacle_list list;
    for (size_t q = 0; q < rounds.size(); ++q) {
        const round_record& round = golfer[rounds[q]];
        if (round.rating == 0 || round.yardage == 0)
            continue;
        if (q > 0 && compare_tees(round, golfer[rounds[q - 1]]) == 0)
            continue;
        const int16_t obstacle =
            static_cast<int16_t>(round.rating - yardage_rating(round.yardage, golfer.sex));
        list.entries.push_back({rounds[q], obstacle});
        list.largest = std::max(list.largest, obstacle);
        list.smallest = std::min(list.smallest, obstacle);
    }
    auto by_name = [&](const course_entry& a, const course_entry& b) {
        return compare_course_names(golfer[a.round].course, golfer[b.round].course) < 0;
    };
    if (order == obstacle_order::by_date) {
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [&](const course_entry& a, const course_entry& b) {
                             const uint16_t x = golfer[a.round].date, y = golfer[b.round].date;
                             return x != y ? x < y : by_name(a, b);
                         });
    } else {
        std::stable_sort(list.entries.begin(), list.entries.end(),
                         [&](const course_entry& a, const course_entry& b) {
                             return a.value != b.value ? a.value > b.value : by_name(a, b);
                         });
    }
    return list;
}

}   // namespace analyses
