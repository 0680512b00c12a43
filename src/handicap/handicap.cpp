// Differentials, handicap index and non-slope handicap of one window of
// rounds, with the yardage rating and the stroke control maximum. Window
// position 0 is the oldest round of the window; every result is a 16-bit
// integer and the sums wrap at 16 bits.
#include "handicap/handicap.h"

#include <algorithm>
#include <cassert>

#include "handicap/tournament.h"

namespace {

// Truncates toward zero into a 16-bit value. The values met here always fit
// an int; a differential of a round with impossible data wraps to 16 bits
// as the sums do.
int16_t truncate16(double value)
{
    return static_cast<int16_t>(static_cast<int>(value));
}

// How many of the lowest differentials count for a window of n rounds.
int16_t used_count_for(int n)
{
    if (n <= 16)
        return static_cast<int16_t>((n - 3) / 2);
    if (n <= 19)
        return static_cast<int16_t>(n - 10);
    return 10;
}

// The differentials of every window position; `first` is the round at
// position 0.
void fill_differentials(handicap_results& results, const round_record* first, int n, char sex)
{
    for (int i = 0; i < n; ++i) {
        const round_record& round = first[i];
        const int16_t rating = rating_used(round, sex);
        results.rating_used[i] = rating;
        results.differential[i] = round_differential(round, rating);
        results.ns_differential[i] = static_cast<int16_t>(10 * round.adjusted_score - rating);
    }
}

// Ranks the window positions by ascending value into one column of
// `best_order`; of equal values the older round keeps the better rank (a
// stable sort). Each key holds the value above its position, so that keys
// differ and their plain order is the stable one; a position's rank is the
// number of keys below its own, counted without branches.
void sort_best_order(int16_t order[window_capacity][2], int column, const int16_t values[], int n)
{
    int32_t keys[window_capacity];
    for (int k = 0; k < n; ++k)
        keys[k] = (static_cast<int32_t>(values[k]) + 32768) * 32 + k;
    for (int k = 0; k < n; ++k) {
        int rank = 0;
        for (int j = 0; j < n; ++j)
            rank += keys[j] < keys[k];
        order[rank][column] = static_cast<int16_t>(k);
    }
}

// The 16-bit sum of the `count` lowest values by one column of `best_order`.
int16_t sum_of_lowest(const int16_t order[window_capacity][2], int column, const int16_t values[],
                      int count)
{
    int16_t sum = 0;
    for (int k = 0; k < count; ++k)
        sum = static_cast<int16_t>(sum + values[order[k][column]]);
    return sum;
}

// Index in tenths, truncated; the tiny addend keeps a quotient that is a
// whole number of tenths (125 x 0.96 = 120) from landing one tenth low.
int16_t index_from(int16_t sum, int count)
{
    return truncate16(sum * 0.96 / count + 0.00000001);
}

// Non-slope handicap in whole strokes, halves away from zero.
int16_t ns_handicap_from(int16_t sum, int count)
{
    const double half = sum >= 0 ? 0.5 : -0.5;
    return truncate16(sum * 0.96 / count / 10 + half);
}

// Ranks both kinds of differential and sums the lowest that count.
void rank_and_sum(handicap_results& results, int n)
{
    sort_best_order(results.best_order, 0, results.differential, n);
    sort_best_order(results.best_order, 1, results.ns_differential, n);
    results.used_count = used_count_for(n);
    results.differential_sum =
        sum_of_lowest(results.best_order, 0, results.differential, results.used_count);
    results.ns_differential_sum =
        sum_of_lowest(results.best_order, 1, results.ns_differential, results.used_count);
}

}   // namespace

handicap_results compute_handicap(const handicap_window& window)
{
    const int n = window.window_size;
    const int first = window.window_end - n + 1;
    assert(n >= 0 && n <= window_capacity);
    assert(n == 0 || (first >= 0 && window.window_end < window.round_count));

    handicap_results results;
    fill_differentials(results, window.rounds + first, n, window.sex);
    if (n < fewest_rounds_for_index)
        return results;

    results.has_index = true;
    rank_and_sum(results, n);
    results.index = index_from(results.differential_sum, results.used_count);
    results.ns_handicap = ns_handicap_from(results.ns_differential_sum, results.used_count);
    find_tournament_reduction(results, window);
    return results;
}

int16_t rating_used(const round_record& round, char sex)
{
    return round.rating != 0 ? round.rating : yardage_rating(round.yardage, sex);
}

int slope_used(const round_record& round)
{
    return round.slope != 0 ? round.slope : 113;
}

int16_t round_differential(const round_record& round, int16_t rating)
{
    // The strokes over the rating are worked in 16 bits before the slope.
    const int16_t over = static_cast<int16_t>(10 * round.adjusted_score - rating);
    const double d = over * 113.0 / slope_used(round);
    return truncate16(d > 0 ? d + 0.5 : d - 0.5);
}

int16_t yardage_rating(int16_t yardage, char sex)
{
    const bool man = sex == 'M';
    const double full_length = man ? 6000.0 : 5500.0;
    double rating = man ? yardage / 220.0 + 40.9 : yardage / 180.0 + 40.1;
    if (yardage < full_length)
        rating -= (full_length - yardage) / 1000.0;
    return truncate16(10.0 * rating + 0.5);
}

int16_t classic_course_handicap(int16_t index, int slope)
{
    return static_cast<int16_t>(static_cast<int>(index * slope / 1130.0 + 0.5));
}

int esc_maximum(int ns_handicap)
{
    return std::clamp(6 + ns_handicap / 10, 6, 11);
}

int stroke_control_handicap(const handicap_results& results, char sex)
{
    if (results.has_index)
        return results.ns_handicap;
    return sex == 'M' ? 36 : 40;
}
