// The handicap engine: differentials of a window of rounds, the handicap
// index and non-slope handicap they give, the tournament reduction of the
// index, and the small rating rules that the screens share with it.
// Ratings, differentials and indexes are integers in tenths of a stroke.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/round_record.h"

// The most rounds a window holds: the last 20 scores make the index.
constexpr int window_capacity = 20;

// The fewest rounds a window must hold to give a handicap index.
constexpr int fewest_rounds_for_index = 5;

// `reduced_index` when no reduction was found, and the tournament best
// differentials when there are not enough eligible rounds.
constexpr int16_t no_reduction = 9999;
constexpr int16_t no_tournament_differential = 999;

// One window of rounds for the engine, made from a golfer_rounds view by the
// window builders below. `rounds` is the golfer's rounds in file order (or a
// caller's own array, e.g. the last 19 rounds on file plus one round not on
// file); the tournament rule looks at the rounds before the window too,
// counting "the last 20 rounds" back from round_count.
struct handicap_window {
    const round_record* rounds = nullptr;
    int round_count = 0;   // rounds held in `rounds`
    int window_end = -1;   // position in `rounds` of the window's newest round
    int window_size = 0;   // 0 .. window_capacity rounds ending at window_end
    char sex = ' ';        // 'M' men, anything else women (yardage rating)
    int this_year = 0;     // year field of today (years after 1985)
    // What a caller that asks for many windows of the same rounds may work
    // out once (see round_digest); the results are the same without them.
    int this_year_from = 0;   // no round before it is of this_year
    // Per round: its differential (round_differential at rating_used) when
    // it is a tournament round of this_year, else not_this_years_tournament.
    const int32_t* this_years_tournaments = nullptr;
};
constexpr int32_t not_this_years_tournament = INT32_MAX;

// What the engine gives for one window. Every 16-bit sum wraps at 16 bits.
struct handicap_results {
    // Per window position, 0 = the oldest round of the window (tenths):
    int16_t rating_used[window_capacity] = {}, differential[window_capacity] = {},
            ns_differential[window_capacity] = {};
    int16_t best_order[window_capacity][2] = {};   // by rank: [0] slope, [1] non-slope position
    bool has_index = false;                        // window_size >= fewest_rounds_for_index
    // Only meaningful when has_index (zero otherwise):
    int16_t used_count = 0, differential_sum = 0, ns_differential_sum = 0;
    int16_t index = 0;         // handicap index, tenths, before any tournament reduction
    int16_t ns_handicap = 0;   // non-slope handicap, whole strokes
    int16_t t_count = 0, t_best1 = 0, t_best2 = 0, t_best1_round = 0, t_best2_round = 0,
            t_best1_rating = 0, t_best2_rating = 0;   // rounds are positions in `rounds`
    int16_t t_average = 0, etp_limit = 0;             // hundredths
    int16_t reduced_index = no_reduction;
};

// Runs the engine on one window; reads nothing but the window.
handicap_results compute_handicap(const handicap_window& window);

// The window of the present handicap: the last 20 rounds of the golfer
// (all of them when there are fewer), as of today.
handicap_window present_window(const golfer_rounds& golfer);

// What every window of the golfer's rounds shares, worked out once for the
// windows of one page or one pass: where this year's rounds start, and (when
// asked for) the differentials of this year's tournament rounds.
struct round_digest {
    int this_year_from = 0;
    std::vector<int32_t> this_years_tournaments;
};
round_digest digest_rounds(const golfer_rounds& golfer, bool with_differentials);

// The position of the first round of `year` in file order (`count` when
// there is none), whatever the order of the rounds.
int first_round_of_year(const round_record* rounds, int count, int year);

// The window that ends at round `window_end` of the golfer's rounds and
// holds up to 20 of them: the handicap as it stood after that round.
handicap_window window_ending_at(const golfer_rounds& golfer, int window_end,
                                 const round_digest* digest = nullptr);

// A course rating from a yardage, by sex ('M' men, any other value women),
// less a deduction for a short course.
int16_t yardage_rating(int16_t yardage, char sex);

// The rating a round is scored against: its own rating, or the rating
// worked out from its yardage when it has none.
int16_t rating_used(const round_record& round, char sex);

// The slope a round is scored against: its own, or 113 when it has none.
int slope_used(const round_record& round);

// The round's differential against `rating`: (10 x adjusted score - rating)
// x 113 / slope (113 when the round has none), to the nearest tenth with
// halves away from zero.
int16_t round_differential(const round_record& round, int16_t rating);

// The classic course handicap of an index (tenths) on a slope: index x slope
// / 113, plus a half, truncated toward zero (on slope 113 an index of 4.4
// gives 4, 4.5 gives 5 and -1.2 gives 0).
int16_t classic_course_handicap(int16_t index, int slope);

// The most strokes that may be counted on one hole for a non-slope
// handicap: 6 + handicap / 10, kept within 6 .. 11.
int esc_maximum(int ns_handicap);

// The non-slope handicap that stroke control counts with: the window's own
// when it has an index, else the most a golfer may have (36 men, 40 women).
int stroke_control_handicap(const handicap_results& results, char sex);

// Whether the tournament rounds are close enough to lower the index: two or
// more eligible and the second best more than 3.0 below the index. The
// engine reduces the index only then, and the worked computations show the
// reduction only then.
bool tournament_reduction_tried(const handicap_results& results);

// The index every screen shows: the reduced index when it is more than 1.0
// below the handicap index, else the handicap index. `no_reduction` never
// applies.
bool reduction_applies(int16_t index, int16_t reduced_index);
int16_t effective_index(int16_t index, int16_t reduced_index);
