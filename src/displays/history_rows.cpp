// The shared engine pass of the history display and the report: every row
// gets its own engine run, and the star marks are those of the last run, the
// window that ends at the bottom row.
#include "displays/history_rows.h"

#include <algorithm>

#include "handicap/handicap.h"
#include "records/program_state.h"

namespace {

int window_for_row(int row)
{
    return std::min(program.list_top + row + 1, 20);
}

// Stars on the window positions of the `used_count` lowest differentials,
// for each method by its own ranking. No stars when the bottom row has no
// index: `best_order` then still holds an earlier window's ranking.
void mark_counting_differentials(history_page& page)
{
    std::fill(page.slope_mark, page.slope_mark + 20, ' ');
    std::fill(page.ns_mark, page.ns_mark + 20, ' ');
    if (!page.bottom_has_index)
        return;
    const handicap_results& results = program.results;
    for (int rank = 0; rank < results.used_count; ++rank) {
        page.slope_mark[results.best_order[rank][0]] = '*';
        page.ns_mark[results.best_order[rank][1]] = '*';
    }
}

}  // namespace

char run_history_row(int row, int16_t& index_before_reduction)
{
    program.slot = static_cast<int16_t>(row);
    program.window_size = static_cast<int16_t>(window_for_row(row));
    compute_handicap();
    handicap_results& results = program.results;
    index_before_reduction = results.index_history[row];
    if (program.window_size < least_rounds_for_index)
        return ' ';
    if (!reduction_applies(results.index_history[row], results.reduced_index))
        return ' ';
    results.index_history[row] = results.reduced_index;
    return 't';
}

history_page run_history_page()
{
    history_page page;
    page.rows = std::min(static_cast<int>(program.round_count), 20);
    for (int row = 0; row < page.rows; ++row) {
        page.reduced_mark[row] = run_history_row(row, page.bottom_index);
        page.bottom_has_index = program.window_size >= least_rounds_for_index;
    }
    mark_counting_differentials(page);
    return page;
}

const round_record& round_at(int index)
{
    return program.round_array[static_cast<size_t>(index)];
}
