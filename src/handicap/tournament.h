// The tournament half of the engine, run by `compute_handicap` for windows
// that have an index.
#pragma once

#include "handicap/handicap.h"

// The eligible tournament rounds up to the window end, their two best
// differentials and the reduced index against `results.index`.
void find_tournament_reduction(handicap_results& results, const handicap_window& window);
