// The reduction of the handicap index for exceptional tournament
// performance, and the effective index rule by which every screen decides
// whether the reduced index replaces the handicap index.
#include "handicap/tournament.h"

#include <algorithm>

namespace {

// Keeps the two lowest differentials met so far (d is below the second).
// An equal differential does not displace the best, so of equal values the
// older round ranks first.
void rank_round(handicap_results& results, const handicap_window& window, int j, int16_t d)
{
    const int16_t rating = rating_used(window.rounds[j], window.sex);
    if (d < results.t_best1) {
        results.t_best2 = results.t_best1;
        results.t_best2_round = results.t_best1_round;
        results.t_best2_rating = results.t_best1_rating;
        results.t_best1 = d;
        results.t_best1_round = static_cast<int16_t>(j);
        results.t_best1_rating = rating;
    } else {
        results.t_best2 = d;
        results.t_best2_round = static_cast<int16_t>(j);
        results.t_best2_rating = rating;
    }
}

// Counts the eligible tournament rounds among rounds lo .. hi - 1 (only
// this year's when `this_year_only`) and ranks them, oldest first. Each
// round's differential is the window's own for its rounds, the caller's
// table of this year's when it gave one, else worked out as the window does.
void scan_rounds(handicap_results& results, const handicap_window& window, int lo, int hi,
                 bool this_year_only)
{
    const round_record* rounds = window.rounds;
    const int first = window.window_end - window.window_size + 1;
    auto eligible = [&](int j) {
        return rounds[j].tournament == 'T' &&
               (!this_year_only || date_year_field(rounds[j].date) == window.this_year);
    };
    auto count = [&](int j, int16_t d) {
        ++results.t_count;
        if (d < results.t_best2)
            rank_round(results, window, j, d);
    };
    const int before_window = std::min(hi, first);
    if (this_year_only && window.this_years_tournaments != nullptr) {
        // The tight loop of a pass over a file of this year's tournaments.
        const int32_t* table = window.this_years_tournaments;
        int counted = 0;
        for (int j = lo; j < before_window; ++j) {
            if (table[j] == not_this_years_tournament)
                continue;
            ++counted;
            if (table[j] < results.t_best2)
                rank_round(results, window, j, static_cast<int16_t>(table[j]));
        }
        results.t_count = static_cast<int16_t>(results.t_count + counted);
    } else {
        for (int j = lo; j < before_window; ++j)
            if (eligible(j))
                count(j, round_differential(rounds[j], rating_used(rounds[j], window.sex)));
    }
    for (int j = std::max(lo, first); j < hi; ++j)
        if (eligible(j))
            count(j, results.differential[j - first]);
}

// Exceptional tournament performance limit in hundredths of a stroke.
int16_t etp_limit_for(int t_count)
{
    if (t_count <= 4)
        return static_cast<int16_t>(200 + 50 * t_count);
    if (t_count == 5)
        return 430;
    if (t_count <= 39)
        return static_cast<int16_t>(450 + 50 * (t_count / 10));
    return 650;
}

// The reduced index from the two best tournament differentials: their
// average plus the limit, rounded to tenths.
void reduce_index(handicap_results& results)
{
    results.t_average = static_cast<int16_t>((results.t_best1 + results.t_best2) * 5);
    results.etp_limit = etp_limit_for(results.t_count);
    results.reduced_index = static_cast<int16_t>((results.t_average + results.etp_limit + 5) / 10);
}

}   // namespace

void find_tournament_reduction(handicap_results& results, const handicap_window& window)
{
    results.t_count = 0;
    results.t_best1 = no_tournament_differential;
    results.t_best2 = no_tournament_differential;

    // A tournament round counts when it is among the last 20 rounds held or
    // was played this year, both judged from today whatever the window;
    // every round up to the window end is looked at, oldest first. Before
    // the last 20 only this year's rounds can count: the scan starts where
    // the caller says they start, and tests the year first.
    const int looked_at = std::min(window.window_end + 1, window.round_count);
    const int first_recent =
        std::clamp(window.round_count - window_capacity, 0, std::max(looked_at, 0));
    scan_rounds(results, window, std::clamp(window.this_year_from, 0, first_recent), first_recent,
                true);
    scan_rounds(results, window, first_recent, looked_at, false);

    if (tournament_reduction_tried(results))
        reduce_index(results);
    else
        results.reduced_index = no_reduction;
}

bool tournament_reduction_tried(const handicap_results& results)
{
    return results.t_count >= 2 && results.index > results.t_best2 + 30;
}

bool reduction_applies(int16_t index, int16_t reduced_index)
{
    // Worked in int so that reduced_index + 10 cannot wrap.
    return reduced_index != no_reduction && index > reduced_index + 10;
}

int16_t effective_index(int16_t index, int16_t reduced_index)
{
    return reduction_applies(index, reduced_index) ? reduced_index : index;
}
