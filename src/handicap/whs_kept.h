// The WHS results of the run's rounds kept between screens: the present
// index the main menu shows and the history F8 shows, each made once for the
// rounds as they stand. Each read compares the rounds with the copy the
// results were made of, so that any change of the rounds, whoever makes it,
// has them made again; a writer of rounds calls nothing.
#pragma once

#include <vector>

#include "handicap/whs.h"
#include "records/golfer_rounds.h"

struct whs_kept_results {
    std::vector<round_record> rounds;   // as they stood when the results were made
    char sex = ' ';
    int this_year = -1;
    bool made = false;
    bool has_present = false;
    whs_index present;
    bool has_history = false;
    std::vector<whs_round> history;
};

// The run's one instance, held with the rest of the run's state.
extern whs_kept_results& whs_kept;

// The index after the last of the rounds (whs_present_index).
const whs_index& whs_present_index_of_run(const golfer_rounds& golfer);
// The history of the rounds (whs_history); valid until the next read.
const std::vector<whs_round>& whs_history_of_run(const golfer_rounds& golfer);
