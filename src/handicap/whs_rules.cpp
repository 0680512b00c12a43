// The rules of the WHS index that stand on their own: the half-up rounding,
// the score differential, the exceptional score reduction, the count table
// and the caps against the low index. All in integers, so every value is exact.
#include "handicap/whs.h"

#include <cassert>

namespace {

// The quotient rounded down (toward the lower value), for a positive
// divisor; C++'s `/` truncates toward zero instead.
int64_t floor_divide(int64_t numerator, int64_t denominator)
{
    const int64_t quotient = numerator / denominator;
    return numerator % denominator != 0 && numerator < 0 ? quotient - 1 : quotient;
}

// The strokes over the rating, in tenths: 10 x adjusted score - rating.
int64_t tenths_over_rating(const round_record& round)
{
    return 10 * int64_t{round.adjusted_score} - round.rating;
}

// The count table: for 3 .. 20 scores, how many count and the adjustment.
// clang-format off
const whs_count_rule count_table[whs_record_size + 1] = {
    {0, 0}, {0, 0}, {0, 0},
    {1, -20}, {1, -10}, {1, 0}, {2, -10}, {2, 0}, {2, 0},           // 3 .. 8
    {3, 0}, {3, 0}, {3, 0}, {4, 0}, {4, 0}, {4, 0},                 // 9 .. 14
    {5, 0}, {5, 0}, {6, 0}, {6, 0}, {7, 0}, {8, 0},                 // 15 .. 20
};
// clang-format on

// The caps begin 3.0 above the low index (soft) and end 5.0 above it (hard).
constexpr int32_t soft_cap_start = 30;
constexpr int32_t hard_cap_limit = 50;

}   // namespace

int32_t whs_round_half_up(int64_t numerator, int64_t denominator)
{
    assert(denominator > 0);
    return static_cast<int32_t>(floor_divide(2 * numerator + denominator, 2 * denominator));
}

bool whs_acceptable_score(const round_record& round)
{
    return round.rating != 0 && round.slope != 0;
}

int32_t whs_score_differential(const round_record& round)
{
    assert(whs_acceptable_score(round));
    return whs_round_half_up(113 * tenths_over_rating(round), round.slope);
}

int32_t whs_exceptional_reduction(const round_record& round, int32_t index_in_effect)
{
    assert(whs_acceptable_score(round));
    // How far the unrounded differential (113 x over / slope tenths) is below
    // the index, times the slope, so that no division rounds it.
    const int64_t slope = round.slope;
    const int64_t below = slope * index_in_effect - 113 * tenths_over_rating(round);
    if (below >= 100 * slope)
        return 20;
    if (below >= 70 * slope)
        return 10;
    return 0;
}

whs_count_rule whs_count_rule_for(int scores)
{
    assert(scores >= whs_fewest_scores && scores <= whs_record_size);
    return count_table[scores];
}

whs_capped whs_capped_index(int32_t index, int32_t low_index)
{
    whs_capped capped;
    capped.value = index;
    capped.above_low = index - low_index;
    if (capped.above_low <= soft_cap_start)
        return capped;

    capped.soft_excess = capped.above_low - soft_cap_start;
    capped.soft_half_hundredths = 5 * capped.soft_excess;
    capped.soft_hundredths = 10 * index - capped.soft_half_hundredths;
    capped.soft_value = whs_round_half_up(capped.soft_hundredths, 10);
    if (capped.soft_value - low_index > hard_cap_limit) {
        capped.cap = whs_cap::hard;
        capped.value = low_index + hard_cap_limit;
    } else if (capped.soft_value != index) {
        capped.cap = whs_cap::soft;
        capped.value = capped.soft_value;
    }
    return capped;
}
