// The round editor: the one screen on which rounds are entered, changed,
// inserted and deleted, with field entry and checks and the course search.
#pragma once

#include <cstdint>

namespace editor {

// Runs until F10 leaves it with the rows checked; returns the main menu.
int16_t round_editor();

// The round editor's own state, held with the rest of the run's state and
// reset with it (reset_run_state). The search text is its memory from one
// entry to the next, for Find Next; the rest is set on entry or by the
// command that uses it.
struct editor_state {
    int list_top = 0;            // the round shown on list row 4
    bool redraw = false;         // the 21 list rows must be drawn from the rounds
    int current_round = 0;       // edit_row + list_top - 4
    bool row_changed = false;    // a field of the cursor's row was typed into
    char search_text[24] = {};   // the course prompt's text
    int found_round = -1;        // the round the course prompt found, -1 for none
};
extern editor_state& state;

}   // namespace editor
