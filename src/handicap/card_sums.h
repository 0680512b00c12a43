// The sums of a scorecard of 18 hole scores on a tee with its hole pars and
// stroke indexes: each hole's strokes from the playing handicap of the
// format, its net double bogey from the rounded course handicap, what it
// counts for the index (the lower of the two) and its Stableford points;
// and the gross, the adjusted gross score, the net and the points. The
// adjusted gross score never depends on the format. Without a WHS index
// every hole counts at most par + 5, and there is no playing handicap: no
// strokes, no net and no points.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "records/tee_record.h"

struct card_hole {
    int par = 0, stroke_index = 0;
    int strokes = 0;   // from the playing handicap (-1 where a plus handicap gives one back)
    int most = 0;      // net double bogey
    int score = 0;     // 0: no score yet
    int counted = 0;   // for the index: the lower of score and most; 0 without a score
    int points = 0;    // 2 + par + strokes - score, never below 0; 0 without a score
};

struct card_sums {
    std::array<card_hole, tee_hole_count> holes;
    std::optional<int32_t> course_handicap, playing_handicap;   // none without an index
    int holes_scored = 0;
    int gross = 0;            // of the holes scored
    int adjusted_gross = 0;   // the holes' counts for the index
    int points = 0;           // with a playing handicap
    // gross - playing handicap, once all 18 holes have a score.
    std::optional<int> net;
};

// `scores` holds a score 1 .. 20 for each hole, 0 for a hole not scored
// yet; the tee must have its hole pars and stroke indexes.
card_sums card_sums_of(std::optional<int32_t> whs_index, const tee_record& tee, int allowance,
                       const hole_numbers& scores);
