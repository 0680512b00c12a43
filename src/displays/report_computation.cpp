// The worked computation at the end of the history report. The slope side
// ends with a bar in column 56 on every line (54 on the one line that says
// the second best tournament round is not far enough below the index).
#include "displays/report_computation.h"

#include "handicap/handicap.h"
#include "records/program_state.h"

namespace displays {

namespace {

double tenths(int value)
{
    return value / 10.0;
}
// For the tournament average and limit, which carry a second decimal: the mean of 10.1 and 10.4 is
// 10.25, held as 1025.
double hundredths(int value)
{
    return value / 100.0;
}

// Each line pairs the two methods by rank alone. They are ranked separately, so the left and right
// halves of a line may come from different rounds.
void write_ranked_lines(std::FILE* file, const classic_history_page& page)
{
    const handicap_results& r = page.bottom;
    for (int rank = 0; rank < r.used_count; ++rank) {
        const int p = r.best_order[rank][0];
        const int q = r.best_order[rank][1];
        // best_order holds window positions, so the page's top round is added to reach the round
        // array: with 50 rounds on file top is 30, and position 4 is round 34.
        const round_record& round = round_at(page.top + p);
        const round_record& ns_round = round_at(page.top + q);
        // The slope side fills 31 places and the bar is right-aligned in 25 more, which puts it in
        // column 56; changing one width means changing the other.
        std::fprintf(file, "(%3d -%5.1f) x 113 /%4d =%5.1f%25s  (%3d -%5.1f) =%5.1f\n",
                     round.adjusted_score, tenths(r.rating_used[p]), slope_used(round),
                     tenths(r.differential[p]), "|", ns_round.adjusted_score,
                     tenths(r.rating_used[q]), tenths(r.ns_differential[q]));
    }
}

// Prints the engine's sums, index and handicap as they stand; nothing is recalculated here from
// the printed figures.
void write_totals(std::FILE* file, const handicap_results& r)
{
    const int index = r.index;
    std::fprintf(
        file,
        "%31s%25s%21s\nTotal =%24.1f%25s  Total =%12.1f\nHandicap Index =%40s  Handicap =\n"
        "%5.1f /%3d x .96 =%5.1f%33s%7.1f /%3d x .96 =%3d\n",
        "-----", "|", "-----", tenths(r.differential_sum), "|", tenths(r.ns_differential_sum), "|",
        tenths(r.differential_sum), r.used_count, tenths(index), "|", tenths(r.ns_differential_sum),
        r.used_count, r.ns_handicap);
}

// Here round_index goes straight into the round array, with no page.top added as for the ranked
// lines. The rating is passed in from the engine's results, since a round's own rating field can
// be 0.
void write_tournament_round(std::FILE* file, int round_index, int rating, int differential)
{
    const round_record& round = round_at(round_index);
    std::fprintf(file, "(%3d -%5.1f) x 113 /%4d =%5.1f%25s\n", round.adjusted_score, tenths(rating),
                 slope_used(round), tenths(differential), "|");
}

// The units are mixed: the two differentials and the reduced index are in tenths, the average and
// the limit in hundredths.
void write_reduction(std::FILE* file, const handicap_results& r)
{
    const int index = r.index;
    std::fprintf(file,
                 "2nd best Tourn Diff is < 3.0 below Handicap Index      |\n"
                 "Average of 2 best = (%4.1f +%5.1f) / 2 =%6.2f          |\n"
                 "Exceptional Tournament Performance Limit =%4.1f         |\n"
                 "Reduced Handicap Index =%6.2f +%4.1f =%5.1f            |\n",
                 tenths(r.t_best1), tenths(r.t_best2), hundredths(r.t_average),
                 hundredths(r.etp_limit), hundredths(r.t_average), hundredths(r.etp_limit),
                 tenths(r.reduced_index));
    // Both outcomes are spelled out, each ending with the index to use: the reduced one or the
    // unreduced r.index.
    if (reduction_applies(r.index, r.reduced_index))
        std::fprintf(file,
                     "Reduced Handicap Index is 1.0 less than%17s\n"
                     "Handicap Index, use Reduced Handicap Index of%5.1f     |\n",
                     "|", tenths(r.reduced_index));
    else
        std::fprintf(file,
                     "Reduced Handicap Index is not 1.0 less than            |\n"
                     "Handicap Index, use Handicap Index of%5.1f             |\n",
                     tenths(index));
}

void write_tournament_part(std::FILE* file, const handicap_results& r)
{
    // The test averages two tournament differentials, so with fewer than two the whole part is
    // left out.
    if (r.t_count < 2)
        return;
    std::fprintf(file, "2 best Tournament Differentials out of%3d eligible:    |\n", r.t_count);
    write_tournament_round(file, r.t_best1_round, r.t_best1_rating, r.t_best1);
    write_tournament_round(file, r.t_best2_round, r.t_best2_rating, r.t_best2);
    if (tournament_reduction_tried(r))
        write_reduction(file, r);
    else
        std::fprintf(file,
                     "2nd best Tourn Diff is not < 3.0%24s\n"
                     "below Handicap Index, use Handicap Index of%5.1f     |\n",
                     "|", tenths(r.index));
}

void write_computation(std::FILE* file, const classic_history_page& page)
{
    const round_record& last = round_at(program.round_count - 1);
    std::fprintf(file,
                 "\n\nAs of %s, best%3d Differentials out of last%3d:\n"
                 "Slope Method:%43s  PreSlope Method:\n",
                 mmddyy_text(last.date).c_str(), page.bottom.used_count, page.rows, "|");
    write_ranked_lines(file, page);
    write_totals(file, page.bottom);
    write_tournament_part(file, page.bottom);
}

}   // namespace

void write_report_computation(std::FILE* file, const classic_history_page& page)
{
    // Worked out before the index is tested, so the stroke control line is written even when there
    // is no handicap.
    const int handicap = stroke_control_handicap(page.bottom, program.golfer_sex);
    // Round lines begin with a line break and end without one, so the first break here closes the
    // last round's line and the second leaves a blank line.
    std::fprintf(file, "\n\nEquitable Stroke Control- Maximum of %d Strokes on any hole",
                 esc_maximum(handicap));
    if (page.bottom.has_index) {
        write_computation(file, page);
        return;
    }
    // Needs at least one round on file, as the date is taken from the last one.
    const round_record& last = round_at(program.round_count - 1);
    std::fprintf(file, "\n\nAs of %s, there are only%2d rounds, no handicap.",
                 mmddyy_text(last.date).c_str(), program.round_count);
}

}   // namespace displays
