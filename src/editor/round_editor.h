// The round editor: the one screen on which rounds are entered, changed,
// inserted and deleted, with field entry and checks and the course search.
#pragma once

#include <cstdint>
#include <vector>

#include "records/golfer_rounds.h"
#include "records/round_record.h"

namespace editor {

// Runs on the rounds its caller hands it (the rounds on file) until F10
// leaves it with the rows checked; returns the main menu. Its changes are
// made in those rounds at once, so that a hang-up's save finds them.
int16_t round_editor(rounds_to_change rounds);

// A round whose row was left, and so stored, since the date order check last
// passed, with what it held before (a blank round for a new one), so that a
// hang-up can put it back or move it to its date's place.
struct left_round {
    int index;
    round_record before;
};

// The round editor's own state, held with the rest of the run's state and
// reset with it (reset_run_state). The search text is its memory from one
// entry to the next, for Find Next; the rest is set on entry or by the
// command that uses it.
struct editor_state {
    int list_top = 0;                      // the round shown on list row 4
    bool redraw = false;                   // the 21 list rows must be drawn from the rounds
    int current_round = 0;                 // edit_row + list_top - 4
    bool row_changed = false;              // a field of the cursor's row was typed into
    char search_text[24] = {};             // the course prompt's text
    int found_round = -1;                  // the round the course prompt found, -1 for none
    std::vector<left_round> left_rounds;   // in the order their rows were first left
};
extern editor_state& state;

}   // namespace editor
