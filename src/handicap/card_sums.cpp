// A scorecard's sums (see card_sums.h), hole by hole from the tee's
// handicaps of the index.
#include "handicap/card_sums.h"

#include <algorithm>
#include <cassert>

#include "handicap/tee_handicaps.h"

namespace {

constexpr int stableford_par_points = 2;

// Reads the hole's par, strokes and most, so the caller fills those in first. A score of 0 returns
// early and leaves counted and points at 0.
void score_hole(card_hole& hole, int score, bool with_points)
{
    hole.score = score;
    if (score == 0)
        return;
    hole.counted = std::min(score, hole.most);
    // On a par 4 with one stroke, a 5 earns 2 + 4 + 1 - 5 = 2 points; a 9 works out at -2 and is
    // raised to 0.
    if (with_points)
        hole.points = std::max(0, stableford_par_points + hole.par + hole.strokes - score);
}

}   // namespace

card_sums card_sums_of(std::optional<int32_t> whs_index, const tee_record& tee, int allowance,
                       const hole_numbers& scores)
{
    assert(tee.hole_pars && tee.stroke_indexes);
    card_sums sums;
    if (whs_index) {
        sums.course_handicap = whs_course_handicap(*whs_index, tee.eighteen);
        sums.playing_handicap = playing_handicap(*whs_index, tee.eighteen, allowance);
    }
    for (size_t h = 0; h < sums.holes.size(); ++h) {
        card_hole& hole = sums.holes[h];
        hole.par = (*tee.hole_pars)[h];
        hole.stroke_index = (*tee.stroke_indexes)[h];
        if (sums.playing_handicap)
            hole.strokes = hole_strokes(*sums.playing_handicap, hole.stroke_index);
        // Uses the course handicap, not the playing one, so the allowance cannot move this cap; it
        // may be empty here.
        hole.most = net_double_bogey(sums.course_handicap, hole.par, hole.stroke_index);
        score_hole(hole, scores[h], sums.playing_handicap.has_value());
        if (hole.score == 0)
            continue;
        ++sums.holes_scored;
        sums.gross += hole.score;
        sums.adjusted_gross += hole.counted;
        sums.points += hole.points;
    }
    // A part-scored card keeps net empty, since the full playing handicap would come off too few
    // holes.
    if (sums.playing_handicap && sums.holes_scored == tee_hole_count)
        sums.net = sums.gross - *sums.playing_handicap;
    return sums;
}
