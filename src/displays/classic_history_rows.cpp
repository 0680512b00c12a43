// The shared engine pass of the history display and the report: every row
// gets its own engine run, and the star marks are those of the last run, the
// window that ends at the bottom row.
#include "displays/classic_history_rows.h"

#include <algorithm>

#include "records/program_state.h"

namespace displays {

namespace {

// Stars on the window positions of the `used_count` lowest differentials,
// for each method by its own ranking; none when the bottom row has no index.
void mark_counting_differentials(classic_history_page& page)
{
    std::fill(page.slope_mark, page.slope_mark + window_capacity, ' ');
    std::fill(page.ns_mark, page.ns_mark + window_capacity, ' ');
    const handicap_results& results = page.bottom;
    for (int rank = 0; rank < results.used_count; ++rank) {
        page.slope_mark[results.best_order[rank][0]] = '*';
        page.ns_mark[results.best_order[rank][1]] = '*';
    }
}

}   // namespace

classic_history_row classic_history_row_of(const handicap_results& results)
{
    classic_history_row row;
    row.has_index = results.has_index;
    row.index = results.index;
    row.ns_handicap = results.ns_handicap;
    if (results.has_index && reduction_applies(results.index, results.reduced_index)) {
        row.index = results.reduced_index;
        row.reduced_mark = 't';
    }
    return row;
}

classic_round_standing classic_standing_after(const golfer_rounds& golfer, int j,
                                              const round_digest& digest)
{
    classic_round_standing standing;
    standing.results = compute_handicap(window_ending_at(golfer, j, &digest));
    standing.row = classic_history_row_of(standing.results);
    standing.position = std::min(j, window_capacity - 1);
    return standing;
}

classic_history_page run_classic_history_page(int top)
{
    classic_history_page page;
    page.top = top;
    const golfer_rounds golfer = program.rounds_on_file();
    page.rows = std::min(golfer.count, window_capacity);
    const round_digest digest = digest_rounds(golfer, false);
    for (int row = 0; row < page.rows; ++row) {
        page.bottom = compute_handicap(window_ending_at(golfer, top + row, &digest));
        page.row[row] = classic_history_row_of(page.bottom);
    }
    mark_counting_differentials(page);
    return page;
}

const round_record& round_at(int index)
{
    return program.rounds_on_file()[index];
}

}   // namespace displays
