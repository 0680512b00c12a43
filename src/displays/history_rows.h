// The engine pass that the history display and the report share: one run of
// the handicap engine per row of a list of up to 20 rounds, with the row's
// 't' mark for an index lowered by the tournament reduction and the star
// marks of the differentials that count toward the bottom row's handicap.
#pragma once

#include <cstdint>

#include "records/round_record.h"

struct history_page {
    int rows = 0;                       // list rows: min(round_count, 20)
    char reduced_mark[20] = {};         // 't' or blank, by row
    char slope_mark[20] = {};           // '*' or blank, by window position
    char ns_mark[20] = {};              // '*' or blank, by window position
    int16_t bottom_index = 0;           // the bottom row's index before the reduction
    bool bottom_has_index = false;      // the bottom row's window holds 5 or more rounds
};

constexpr int least_rounds_for_index = 5;

// Runs the engine for row `row` of the list whose top row is round
// `list_top`: the window of up to 20 rounds that ends at list_top + row, its
// results in slot `row`. Where the window has an index and the reduced index
// is more than 1.0 below it, index_history[row] becomes the reduced index.
// Returns the row's mark, 't' or blank; `index_before_reduction` gets the
// index as the engine computed it.
char run_history_row(int row, int16_t& index_before_reduction);

// The whole pass for the list whose top row is `list_top`. Afterwards the
// per-position results of the engine are those of the bottom row's window,
// which holds exactly the rounds of the list rows in the same order.
history_page run_history_page();

// Round `index` of the round array.
const round_record& round_at(int index);
