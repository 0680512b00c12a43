// The golfer's rounds on file, their course names compared as the lists
// order them, and the present handicap: the engine on the last 20 rounds
// (all of them when there are fewer).
#pragma once

#include "analyses/analysis_rows.h"
#include "handicap/handicap.h"

handicap_results present_handicap(const golfer_rounds& golfer);
