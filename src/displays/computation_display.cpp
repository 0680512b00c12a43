// The handicap computation display (F3): for one selected round, the worked
// computation of the handicap as it stood after it, the slope method on the
// left and the pre-slope method on the right, then the tournament test. Up
// and Down step a round, PgUp and PgDn 20; the screen starts at the last.
#include <algorithm>
#include <string>

#include "displays/classic_history_rows.h"
#include "displays/displays.h"
#include "handicap/handicap.h"
#include "records/program_state.h"
#include "screen/palette.h"
#include "screen/screen.h"

namespace displays {

namespace {

// Marks the results the golfer ends up with, the pre-slope handicap and whichever index applies,
// and also the date heading; an index still subject to the tournament test gets palette::value
// instead.
constexpr uint8_t answer_attr = palette::highlight;

const char key_line[] =
    "CrDn, CrUp,   PgDn, PgUp,    Home, End,                     F10=Exit this screen";

// Number fields: w2/w3 whole numbers, t4 and t5 tenths, h5 hundredths.
void put_whole(int col, int row, int value, number_format width, bool blank_zero, uint8_t attr = 0)
{
    // The value is narrowed to 16 bits, so callers must keep within that range.
    put_number(col, row, static_cast<int16_t>(value), width, blank_zero ? ' ' : '0', attr);
}
// Takes tenths: 712 stands for 71.2.
void put_t4(int col, int row, int value, bool blank_zero = false, uint8_t attr = 0)
{
    const char blank = blank_zero ? ' ' : '0';
    put_number(col, row, static_cast<int16_t>(value), number_format::tenths4, blank, attr);
}
void put_t5(int col, int row, int value, uint8_t attr = 0)
{
    put_number(col, row, static_cast<int16_t>(value), number_format::tenths5, '0', attr);
}
// Takes hundredths, needed because the average of two differentials in tenths can end in a half
// tenth: 8.1 and 8.4 average 8.25, passed as 825.
void put_h5(int col, int row, int value)
{
    put_number(col, row, static_cast<int16_t>(value), number_format::hundredths5, '0', 0);
}

// Drawn once per visit; later redraws go through clear_page, which leaves the title and the key
// line on row 25 alone.
void draw_frame()
{
    draw_title();
    paint(1, 3, 80, palette::page);
    paint(1, 25, 80, palette::legend);
    put_text(27, 2, "HANDICAP COMPUTATION DISPLAY", 0, 0);
    paint(7, 3, 8, answer_attr);
    put_text(1, 25, key_line, 0, 0);
    set_cursor_shape(cursor_shape::hidden);
}

// The page's height varies with the number of counting differentials and the outcome of the
// tournament test, so rows 3 to 24 are blanked in full or lines of the previous round would
// remain.
void clear_page()
{
    const std::string blanks(80, ' ');
    for (int row = 3; row <= 24; ++row)
        put_text(1, row, blanks.c_str(), 0, palette::page);
    // The blanking also overwrote the date's highlight; it is put back only when there is a round
    // whose date can go there.
    if (program.round_count != 0)
        paint(7, 3, 8, answer_attr);
}

// One row of counting differentials: rank `rank` by each method, in the
// window of the `n` rounds that ends at the selected round.
void draw_ranked_row(const handicap_results& results, int rank, int selected, int n)
{
    // Window positions count from the oldest round of the window: with round 24 selected and 20 in
    // the window, first is 5 and position 19 is round 24 again.
    const int first = selected - n + 1;
    const int row = rank + 5;
    const int p = results.best_order[rank][0];
    const round_record& round = round_at(first + p);
    // The fixed signs go down first and the numbers are then written into the gaps, so the columns
    // below must match this template.
    put_text(1, row, "(    -   . ) x 113 /     =   .", 0, 0);
    put_whole(2, row, round.adjusted_score, number_format::whole3, true);
    put_t4(8, row, results.rating_used[p]);
    put_whole(22, row, slope_used(round), number_format::whole3, true);
    put_t4(28, row, results.differential[p]);

    // The pre-slope method ranks by its own differentials, so the right half of a row may show a
    // different round than the left.
    const int q = results.best_order[rank][1];
    put_text(59, row, "(    -   . ) =   .", 0, 0);
    put_whole(60, row, round_at(first + q).adjusted_score, number_format::whole3, true);
    put_t4(66, row, results.rating_used[q]);
    put_t4(74, row, results.ns_differential[q]);
}

// The totals, the index (truncated) and the pre-slope handicap (rounded).
void draw_totals(const handicap_results& results)
{
    // The last ranked row is used + 4, and everything below is placed relative to it. The longest
    // tournament part ends at used + 14, so 10 counting differentials just fit above the key line.
    const int used = results.used_count;
    // With a single differential the total stands on row 5 too, and this note would run into its
    // label.
    if (used > 1)
        put_text(33, 5, "(Rounded)", 0, 0);
    put_text(35, used + 4, "Total =", 0, 0);
    put_t5(43, used + 4, results.differential_sum);
    put_text(1, used + 5, "Handicap Index =       /    x .96 =", 0, 0);
    put_t5(18, used + 5, results.differential_sum);
    put_whole(26, used + 5, used, number_format::whole2, false);
    put_t5(36, used + 5, results.index, palette::value);
    put_text(42, used + 5, "(Truncated)", 0, 0);
    put_text(73, used + 5, "\xc4\xc4\xc4\xc4\xc4", 0, 0);
    put_text(59, used + 6, "Total =", 0, 0);
    put_t5(73, used + 6, results.ns_differential_sum);
    put_text(59, used + 8, "Handicap =", 0, 0);
    put_t5(59, used + 9, results.ns_differential_sum);
    put_text(65, used + 9, "/    x .96 =", 0, 0);
    put_whole(67, used + 9, used, number_format::whole2, false);
    put_whole(78, used + 9, results.ns_handicap, number_format::whole2, false, answer_attr);
    put_text(71, used + 10, "(Rounded)", 0, 0);
}

// Unlike the positions in best_order, round_index goes to round_at directly, as a number in the
// whole list of rounds.
void draw_tournament_round(int row, int round_index, int rating, int differential)
{
    const round_record& round = round_at(round_index);
    put_text(1, row, "(    -     ) x 113 /     =", 0, 0);
    put_whole(2, row, round.adjusted_score, number_format::whole3, true);
    put_t4(8, row, rating);
    put_whole(22, row, slope_used(round), number_format::whole3, true);
    put_t4(28, row, differential);
}

// The average of the two best, the limit, the reduced index and which
// index to use; `row` is the first of these lines.
void draw_reduction(const handicap_results& results, int row)
{
    const int index = results.index;
    put_text(1, row, "2nd best Tourn Diff is < 3.0 below Handicap Index", 0, 0);
    put_text(1, row + 1, "Average of 2 best = (     +     ) / 2 =", 0, 0);
    put_t4(22, row + 1, results.t_best1);
    put_t4(29, row + 1, results.t_best2);
    put_h5(41, row + 1, results.t_average);
    put_text(1, row + 2, "Exceptional Tournament Performance Limit =", 0, 0);
    // The limit is held in hundredths; dividing by 10 gives the tenths the field expects, so 1230
    // shows as 12.3.
    put_t4(43, row + 2, results.etp_limit / 10, true);
    put_text(1, row + 3, "Reduced Handicap Index =       +     =", 0, 0);
    put_h5(26, row + 3, results.t_average);
    put_t4(33, row + 3, results.etp_limit / 10, true);
    put_t4(40, row + 3, results.reduced_index, false, palette::value);
    put_text(45, row + 3, "(Rounded)", 0, 0);
    // The same test decides the 't' in the history display, so both screens settle on the same
    // index.
    if (reduction_applies(results.index, results.reduced_index)) {
        put_text(1, row + 4, "Reduced Handicap Index is 1.0 less than", 0, 0);
        put_text(1, row + 5, "Handicap Index, use Reduced Handicap Index of", 0, 0);
        put_t4(47, row + 5, results.reduced_index, false, answer_attr);
    } else {
        put_text(1, row + 4, "Reduced Handicap Index is not 1.0 less than", 0, 0);
        put_text(1, row + 5, "Handicap Index, use Handicap Index of", 0, 0);
        put_t4(39, row + 5, index, false, answer_attr);
    }
}

// Ends in one of three ways: too few eligible rounds, a second best not low enough, or the
// reduction worked out. Each highlights one index as the answer.
void draw_tournament_part(const handicap_results& results)
{
    const int used = results.used_count;
    if (results.t_count < 2) {
        // Only recolours the index draw_totals has already written, so it must run after it.
        paint(37, used + 5, 4, answer_attr);   // the index is the answer
        return;
    }
    put_text(1, used + 6, "2 best Tournament Differentials out of    eligible:", 0, 0);
    put_whole(40, used + 6, results.t_count, number_format::whole2, false);
    draw_tournament_round(used + 7, results.t_best1_round, results.t_best1_rating, results.t_best1);
    draw_tournament_round(used + 8, results.t_best2_round, results.t_best2_rating, results.t_best2);
    put_text(33, used + 7, "(Rounded)", 0, 0);
    if (tournament_reduction_tried(results)) {
        draw_reduction(results, used + 9);
        return;
    }
    put_text(1, used + 9, "2nd best Tourn Diff is not < 3.0", 0, 0);
    put_text(1, used + 10, "below Handicap Index, use Handicap Index of", 0, 0);
    put_t4(45, used + 10, results.index, false, answer_attr);
}

void draw_computation(int selected, int n)
{
    // One window is computed afresh for each page; n must be that window's size, since
    // draw_ranked_row uses it to turn positions into rounds.
    const handicap_results results =
        compute_handicap(window_ending_at(program.rounds_on_file(), selected));
    const int used = results.used_count;
    put_text(1, 3, "As of         ,    best Differentials out of last   :", 0, 0);
    put_date(7, 3, round_at(selected).date, 0);
    put_whole(17, 3, used, number_format::whole2, true);
    put_whole(51, 3, n, number_format::whole2, true);
    put_text(1, 4, "Slope Method:", 0, 0);
    put_text(56, 4, "\xba  Pre-Slope Method:", 0, 0);
    for (int row = 5; row <= 24; ++row)
        put_text(56, row, "\xba", 0, 0);
    for (int rank = 0; rank < used; ++rank)
        draw_ranked_row(results, rank, selected, n);
    draw_totals(results);
    draw_tournament_part(results);
}

// The computation after round `selected`, brought within the rounds first.
void draw_selected_round(int& selected)
{
    clear_page();
    // Limiting from above first and from below last turns the -1 of an empty list into 0. The
    // result goes back to the caller, so scrolling past an end does not build up.
    selected = std::max(std::min(selected, program.round_count - 1), 0);
    const int n = std::min(selected + 1, window_capacity);
    // Must be tested first: with an empty list n is still 1, and the next branch would read a
    // round that does not exist.
    if (program.round_count == 0) {
        put_text(1, 3, "There are no rounds, no handicap", 0, 0);
    } else if (n < fewest_rounds_for_index) {
        put_text(1, 3, "As of         , there are only   rounds, no handicap", 0, 0);
        put_date(7, 3, round_at(selected).date, 0);
        put_whole(31, 3, n, number_format::whole2, false);
    } else {
        draw_computation(selected, n);
    }
}

}   // namespace

// Draws before waiting for a key, so the last round's computation appears at once; each key that
// does not leave the screen redraws the page for the new selection.
int16_t computation_display()
{
    draw_frame();
    int selected = program.round_count - 1;   // the computation shown is the one after it
    do
        draw_selected_round(selected);
    while (!leaves_screen(scroll_keys(selected, program.round_count, 1, 20)));
    return key::main_menu;
}

}   // namespace displays
