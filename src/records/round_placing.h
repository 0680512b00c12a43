// Where a new round goes among the rounds on file: after the last round dated
// on or before it, or first when there is none. Rounds already out of order
// keep their places, and new rounds of one date follow each other in the
// order they come. The round editor's hang-up save and the import both place
// rounds by it.
#pragma once

#include <vector>

#include "records/round_record.h"

// The position a round dated `date` takes among `count` rounds: one after the
// last round whose date is on or before it, 0 when none is. Rounds without a
// date are passed over.
int place_of_date(const round_record* rounds, int count, uint16_t date);

// Puts each new round in its place, one after the other in their order, so
// that new rounds landing in one place stand in date order.
void place_new_rounds(std::vector<round_record>& rounds, const std::vector<round_record>& added);
