// The handicap engine: differentials of a window of rounds, the handicap
// index and non-slope handicap they give, the tournament reduction of the
// index, and the small rating rules that the screens share with it.
// Ratings, differentials and indexes are integers in tenths of a stroke.
#pragma once

#include <cstdint>

#include "records/round_record.h"

// `reduced_index` when no reduction was found, and the tournament best
// differentials when there are not enough eligible rounds.
constexpr int16_t no_reduction = 9999;
constexpr int16_t no_tournament_differential = 999;

// Runs the engine on the window that ends at round `list_top` + `slot` and
// holds `window_size` rounds (0 .. 20, all on file), writing
// `program.results`. With fewer than 5 rounds only the three per-position
// arrays are written; every other result keeps its earlier value.
void compute_handicap();

// The tournament half of `compute_handicap`: the eligible tournament rounds
// up to the window end, their two best differentials and the reduced index
// against `index_history[slot]`. `compute_handicap` runs it for windows of
// 5 or more rounds; callers do not need it on its own.
void compute_tournament_reduction();

// The rating a round is scored against: its own rating, or the rating
// worked out from its yardage when it has none.
int16_t rating_used(const round_record& round);

// The slope a round is scored against: its own, or 113 when it has none.
int slope_used(const round_record& round);

// The round's differential against `rating`: (10 x adjusted score - rating)
// x 113 / slope (113 when the round has none), to the nearest tenth with
// halves away from zero.
int16_t round_differential(const round_record& round, int16_t rating);

// A course rating from a yardage, by `program.golfer_sex` ('M' men, any
// other value women), less a deduction for a short course.
int16_t yardage_rating(int16_t yardage);

// The most strokes that may be counted on one hole for a non-slope
// handicap: 6 + handicap / 10, kept within 6 .. 11.
int esc_maximum(int ns_handicap);

// The index every screen shows: the reduced index when it is more than 1.0
// below the handicap index, else the handicap index. `no_reduction` never
// applies.
bool reduction_applies(int16_t index, int16_t reduced_index);
int16_t effective_index(int16_t index, int16_t reduced_index);
