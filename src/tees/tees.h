// The golfer's courses and tees (F11): the list of the tees on file with the
// golfer's course handicap on each, the form that adds and changes a tee, and
// the handicaps of a tee worked out line by line.
#pragma once

#include <cstdint>

#include "records/golfer_rounds.h"
#include "records/tee_table.h"

namespace tees {

// Runs on the table its caller hands it (the run's table of tees) beside the
// rounds on file until F10 or Esc; returns the main menu. Its changes are
// made in that table at once, each marking it changed, so that a hang-up's
// save finds them; a table the start found wrong is shown and never changed.
// `rounds` reads the rounds on file and `changeable` is the same rounds for
// the scorecard to post a round into.
int16_t courses_and_tees(tee_table& table, golfer_rounds rounds, rounds_to_change changeable);

}   // namespace tees
