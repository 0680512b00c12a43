// The scorecard of a tee: the date of the round, the 18 hole scores, and
// beneath each hole its par, strokes, count for the index and Stableford
// points, with the gross, the adjusted gross score, the net and the points
// beside them; F10 posts the card as a round among the rounds on file.
#pragma once

#include <cstdint>
#include <string>

#include "handicap/tee_handicaps.h"
#include "records/golfer_rounds.h"
#include "records/tee_record.h"

namespace tees {

// Why a tee has no scorecard, for the message line: "PINE VALLEY BLUE M has
// no hole pars and stroke indexes"; empty when it has one.
std::string scorecard_refusal(const tee_record& tee);

// How the card was left: with the round posted (key::f10) or without
// (key::esc), and the message for the screen it returns to ("Added the
// round of 05/01/26 at PINE VALLEY: adjusted 98 (gross 104)"; empty when
// nothing was posted).
struct scorecard_end {
    int16_t command = 0;
    std::string message;
};

// The card of `tee` in `format`, for a tee that scorecard_refusal takes, over
// the rounds its caller hands it: `golfer` to read, `rounds` (the same rounds)
// to post into. A hang-up drops a card not posted: the rounds hold only what
// F10 posted.
scorecard_end scorecard_screen(const tee_record& tee, const play_format& format,
                               const golfer_rounds& golfer, rounds_to_change rounds);

}   // namespace tees
