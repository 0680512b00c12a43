// The World Handicap System index of the golfer's rounds: each round's score
// differential, the index after each round with the record it came from, the
// exceptional score reductions, the low index and its caps, and the WHS way
// of writing a value. A pure function of the rounds in file order; every value
// is an integer in tenths of a stroke (hundredths where named), exact, with
// no floating point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/golfer_rounds.h"

// The most recent scores an index looks at, the fewest that give one, and the
// highest index there is (tenths).
constexpr int whs_record_size = 20;
constexpr int whs_fewest_scores = 3;
constexpr int whs_most_counted = 8;
constexpr int32_t whs_highest_index = 540;

// A quotient to the nearest whole number, a half going up (toward the higher
// value): numerator / denominator rounded, for a positive denominator. In
// tenths, hundredths go to tenths as whs_round_half_up(1055, 10) = 106 (10.55
// to 10.6) and whs_round_half_up(-155, 10) = -15 (-1.55 to -1.5); an average
// of tenths is whs_round_half_up(sum, count). The rounded quotient must fit
// 32 bits, as every one the engine makes does.
int32_t whs_round_half_up(int64_t numerator, int64_t denominator);

// A round the index may count: one with a rating (not 0) and a slope (not 0).
bool whs_acceptable_score(const round_record& round);

// The score differential of an acceptable score: 113 / slope x (adjusted
// score - rating), to the nearest tenth with a half going up.
int32_t whs_score_differential(const round_record& round);

// The exceptional score reduction an acceptable score sets off against the
// index in effect when it was played: 20 when its unrounded differential is
// 10.0 or more below that index, 10 when 7.0 or more, else 0.
int32_t whs_exceptional_reduction(const round_record& round, int32_t index_in_effect);

// The row of the count table for a record of `scores` scores (3 .. 20): how
// many of the lowest differentials count and what is added to their average.
struct whs_count_rule {
    int counted = 0;
    int32_t adjustment = 0;   // tenths: -20, -10 or 0
};
whs_count_rule whs_count_rule_for(int scores);

// The caps of an index against the low index, with what writing them out as
// arithmetic needs ("11.6 - 6.5 = 5.1; 5.1 - 3.0 = 2.1; 11.6 - 1.05 = 10.55
// -> 10.6"). A soft cap that changes nothing (3.1 above) is `none`.
enum class whs_cap { none, soft, hard };
struct whs_capped {
    int32_t value = 0;   // the index after the caps
    whs_cap cap = whs_cap::none;
    int32_t above_low = 0;              // the index before the caps less the low index
    int32_t soft_excess = 0;            // above_low - 3.0, when above_low is more than 3.0
    int32_t soft_half_hundredths = 0;   // half of soft_excess, in hundredths
    int32_t soft_hundredths = 0;        // the index less that half, in hundredths, before rounding
    int32_t soft_value = 0;             // soft_hundredths to tenths, half up
};
whs_capped whs_capped_index(int32_t index, int32_t low_index);

// One score of a record: the round, its differential, and the reduction it
// carries in this index (the exceptional reductions of it and of the rounds
// after it in the record).
struct whs_record_entry {
    int round = 0;              // position in the golfer's rounds
    int32_t differential = 0;   // rounded, before any reduction
    int32_t reduction = 0;      // 0, 10, 20, ... taken off the differential here
    bool counts = false;        // one of the lowest that make the average

    int32_t reduced() const { return differential - reduction; }   // as the index counts it
};

// The index after a round and how it came about.
struct whs_index {
    int scores = 0;                             // in the record, 0 .. 20
    whs_record_entry record[whs_record_size];   // oldest first
    bool has_index = false;                     // scores >= 3; "NH" otherwise
    // The rest only when has_index:
    whs_count_rule rule;
    int counted_order[whs_most_counted] = {};   // record positions that count, lowest first
    int32_t counted_sum = 0;                    // of the reduced differentials that count
    int32_t average = 0;                        // counted_sum / counted, half up
    int32_t table_value = 0;                    // average + rule.adjustment
    bool has_low = false;                       // a low index, once the record holds 20
    int32_t low_index = 0;
    int low_round = -1;      // the round after which it was issued
    uint16_t low_date = 0;   // that round's date
    whs_capped capped;       // table_value capped against the low index
    bool limited = false;    // the caps' result was above 54.0
    int32_t value = 0;       // the index
};

// What the history holds for one round: the round itself and the index after
// it. A round that is not an acceptable score leaves the index as it was.
struct whs_round {
    bool acceptable = false;
    int32_t differential = 0;           // rounded, before any reduction (acceptable only)
    bool has_index_in_effect = false;   // the index of the day before the round's date
    int32_t index_in_effect = 0;
    int32_t reduction_set_off = 0;   // exceptional reduction: 0, 10 or 20
    whs_index index;                 // after this round
};

// The history of the index, one entry per round in file order.
std::vector<whs_round> whs_history(const golfer_rounds& golfer);

// The entry of `round` in an index's record, or nullptr when the record does
// not hold it.
const whs_record_entry* whs_entry_of(const whs_index& index, int round);

// The round after which the index in effect on `date` was issued: the last
// round in file order dated before that day (a round without a date has no
// day), or -1 when there is none. A round of that date placed among the
// rounds (place_new_round) gets this index in effect in the history.
int whs_last_round_before(const golfer_rounds& golfer, uint16_t date);
// The index in effect on `date`, a day that may have no round, as the
// exceptional score reduction takes it for a round of that day: the index
// after whs_last_round_before; none before 3 scores. `history` is the
// history of `golfer`.
std::optional<int32_t> whs_index_in_effect_on(const std::vector<whs_round>& history,
                                              const golfer_rounds& golfer, uint16_t date);

// A value as the WHS writes it: "+1.5" for -15 tenths, "0.0", "12.4"; right
// aligned in `width` (a longer text is given whole).
std::string whs_value_text(int32_t tenths, int width = 0);
// An index: its value, or "NH" when there is none.
std::string whs_index_text(const whs_index& index, int width = 0);
