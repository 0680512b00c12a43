// The classic method's engine pass that the history display and the report share: one run of
// the handicap engine per row of a list of up to 20 rounds, with the index
// each row shows (lowered by the tournament reduction, marked 't') and the
// star marks of the differentials that count toward the bottom row's handicap.
#pragma once

#include <cstdint>

#include "handicap/handicap.h"
#include "records/round_record.h"

namespace displays {

// The standing after one round: from its own window of up to 20 rounds.
struct classic_history_row {
    bool has_index = false;
    int16_t index = 0;         // the index shown: reduced when the reduction applies
    int16_t ns_handicap = 0;   // whole strokes
    char reduced_mark = ' ';   // 't' when `index` is the reduced index
};

struct classic_history_page {
    int top = 0;    // the round of the first row
    int rows = 0;   // list rows: min(round_count, window_capacity)
    classic_history_row row[window_capacity];
    char slope_mark[window_capacity] = {};   // '*' or blank, by window position
    char ns_mark[window_capacity] = {};      // '*' or blank, by window position
    // The bottom row's window, which holds exactly the rounds of the list
    // rows in the same order: its per-position results are the rows'.
    handicap_results bottom;
};

// The row of a window's results.
classic_history_row classic_history_row_of(const handicap_results& results);

// The standing after round `j` of the golfer's rounds, from its own window,
// in which the round stands last (at `position`): what the report writes of
// a round before the last 20 and what the CSV export writes of every round.
struct classic_round_standing {
    handicap_results results;
    classic_history_row row;
    int position = 0;
};
classic_round_standing classic_standing_after(const golfer_rounds& golfer, int j,
                                              const round_digest& digest);

// The whole pass for the list whose top row is round `top`.
classic_history_page run_classic_history_page(int top);

// Round `index` of the round array.
const round_record& round_at(int index);

}   // namespace displays
