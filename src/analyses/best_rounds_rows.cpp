// Best rounds: every round on file by its handicap differential, with the
// place where the present index falls among them.
#include <algorithm>
#include <numeric>

#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"

namespace analyses {

best_rounds_list best_rounds_rows(const golfer_rounds& golfer)
{
    best_rounds_list list;
    const size_t count = static_cast<size_t>(golfer.count);
    list.differential.resize(count);
    for (int i = 0; i < golfer.count; ++i)
        list.differential[static_cast<size_t>(i)] =
            round_differential(golfer[i], rating_used(golfer[i], golfer.sex));
    list.order.resize(count);
    std::iota(list.order.begin(), list.order.end(), 0);
    const std::vector<int16_t>& differential = list.differential;
    std::stable_sort(list.order.begin(), list.order.end(), [&](int a, int b) {
        if (differential[static_cast<size_t>(a)] != differential[static_cast<size_t>(b)])
            return differential[static_cast<size_t>(a)] < differential[static_cast<size_t>(b)];
        return compare_course_names(golfer[a].course, golfer[b].course) < 0;
    });
    // The marker stands on the last round not worse than the index; with
    // fewer than 5 rounds there is no index to mark.
    const handicap_results present = compute_handicap(present_window(golfer));
    if (!present.has_index)
        return list;
    for (size_t p = 0; p < count; ++p)
        if (differential[static_cast<size_t>(list.order[p])] <= present.index)
            list.marker_position = static_cast<int>(p);
    return list;
}

}   // namespace analyses
