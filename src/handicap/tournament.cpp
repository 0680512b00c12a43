// The reduction of the handicap index for exceptional tournament
// performance, and the effective index rule by which every screen decides
// whether the reduced index replaces the handicap index.
#include "handicap/tournament.h"

#include <algorithm>

namespace {

// Keeps the two lowest differentials met so far. An equal differential does
// not displace the best, so of equal values the older round ranks first.
void rank_tournament_round(handicap_results& results, const round_record& round,
                           int round_index, char sex)
{
    const int16_t rating = rating_used(round, sex);
    const int16_t d = round_differential(round, rating);
    if (d < results.t_best1) {
        results.t_best2 = results.t_best1;
        results.t_best2_round = results.t_best1_round;
        results.t_best2_rating = results.t_best1_rating;
        results.t_best1 = d;
        results.t_best1_round = static_cast<int16_t>(round_index);
        results.t_best1_rating = rating;
    } else if (d < results.t_best2) {
        results.t_best2 = d;
        results.t_best2_round = static_cast<int16_t>(round_index);
        results.t_best2_rating = rating;
    }
}

// Counts an eligible round when it is a tournament round and ranks it.
void consider_round(handicap_results& results, const round_record& round, int round_index,
                    char sex)
{
    if (round.tournament != 'T') return;
    ++results.t_count;
    rank_tournament_round(results, round, round_index, sex);
}

// Exceptional tournament performance limit in hundredths of a stroke.
int16_t etp_limit_for(int t_count)
{
    if (t_count <= 4) return static_cast<int16_t>(200 + 50 * t_count);
    if (t_count == 5) return 430;
    if (t_count <= 39) return static_cast<int16_t>(450 + 50 * (t_count / 10));
    return 650;
}

// The reduced index from the two best tournament differentials: their
// average plus the limit, rounded to tenths.
void reduce_index(handicap_results& results)
{
    results.t_average = static_cast<int16_t>((results.t_best1 + results.t_best2) * 5);
    results.etp_limit = etp_limit_for(results.t_count);
    results.reduced_index =
        static_cast<int16_t>((results.t_average + results.etp_limit + 5) / 10);
}

}  // namespace

void find_tournament_reduction(handicap_results& results, const handicap_window& window)
{
    results.t_count = 0;
    results.t_best1 = no_tournament_differential;
    results.t_best2 = no_tournament_differential;

    // A tournament round counts when it is among the last 20 rounds held or
    // was played this year, both judged from today whatever the window;
    // every round up to the window end is looked at, oldest first. Before
    // the last 20 the year is tested first: it rules out nearly every round.
    const int looked_at = std::min(window.window_end + 1, window.round_count);
    const int first_recent = std::clamp(window.round_count - 20, 0, std::max(looked_at, 0));
    const round_record* rounds = window.rounds;
    const int year = window.this_year;
    const char sex = window.sex;
    for (int j = 0; j < first_recent; ++j) {
        if (date_year_field(rounds[j].date) == year) consider_round(results, rounds[j], j, sex);
    }
    for (int j = first_recent; j < looked_at; ++j) consider_round(results, rounds[j], j, sex);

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
