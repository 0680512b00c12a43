// The best rounds screen (ALT-F2): every round from the lowest differential
// to the highest, 20 a page, with PRESENT-> and <-INDEX beside the last
// round not worse than the present index.
#include "analyses/analyses.h"
#include "analyses/analysis_rows.h"
#include "analyses/list_screen.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/screen.h"

namespace analyses {

namespace {

// The position counts rows of the list and r counts rounds on file. list.order turns the first
// into the second, and the differentials are kept per round on file, so they are read with r and
// not with the position.
list_row best_round_text(const golfer_rounds& golfer, const best_rounds_list& list, int position)
{
    const int r = list.order[static_cast<size_t>(position)];
    const round_record& round = golfer[r];
    list_row row;
    // A marker_position of -1 equals no position, so without a present index no row is marked.
    // Both marks lie outside the band of columns 10 to 70: PRESENT-> fills columns 1 to 9 and
    // <-INDEX starts at 71.
    if (position == list.marker_position) {
        row.put(1, "PRESENT->");
        row.put(71, "<-INDEX");
    }
    row.put_number(10, list.differential[static_cast<size_t>(r)], number_format::tenths5, '0');
    row.put_number(17, round.adjusted_score, number_format::whole3, ' ');
    row.put_number(25, rating_used(round, golfer.sex), number_format::tenths4, '0');
    row.put(29, round.rating == 0 ? "y" : " ");
    row.put_number(33, round.slope, number_format::whole3, ' ');
    row.put_name(39, round.course);
    row.put_date(63, round.date);
    return row;
}

}   // namespace

int16_t best_rounds()
{
    const golfer_rounds golfer = program.rounds_on_file();
    const best_rounds_list rounds = best_rounds_rows(golfer);
    list_screen list;
    list.title = "YOUR BEST ROUNDS";
    list.title_col = 31;
    list.heading_rows = 2;
    list.band_first = 10;
    list.band_last = 70;
    // With two heading rows the list starts on row 5, and (5 + 1) / 3 = 2 is even, so rows 5 to 7
    // make a full grey band and rows 8 to 10 a cyan one.
    list.band_phase = 1;
    list.texts = {
        {10, 3, "INDEX ADJUSTED"},
        {11, 4, "DIFF SCORE   RATING  SLOPE  COURSE NAME"},
        {65, 4, "DATE"},
        {1, 25, scroll_key_line},
    };
    list.count = golfer.count;
    list.row = [&](int position) { return best_round_text(golfer, rounds, position); };
    return run_list_screen(list);
}

}   // namespace analyses
