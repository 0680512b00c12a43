// Where a new round goes among the rounds on file: after the last round dated
// on or before it, or first when there is none. Rounds already out of order
// keep their places, and new rounds of one date follow each other in the
// order they come. The import, and the round editor's hang-up for a new round
// that stands out of order, both place rounds by it.
#pragma once

#include "records/golfer_rounds.h"
#include "records/round_record.h"

// Puts `round` in its date's place among the rounds, one after the last round
// whose date is on or before it (rounds without a date are passed over), or
// first when none is; the rounds after it move down one, and the rounds are
// marked changed. There must be room for it (count below capacity). Returns
// the index it took. New rounds placed one after the other in their order
// stand in date order where they land in one place.
int place_new_round(rounds_to_change rounds, const round_record& round);
