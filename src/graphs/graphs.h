// The two graph screens: the playing history graph (F4) and the effect of
// slope graph (ALT-F10), with the pieces of their drawing that the tests
// and benchmarks look at on their own.
#pragma once

#include <cstdint>

namespace graphs {

// Each runs until F10 or Esc and returns the main menu.
int16_t playing_history_graph();
int16_t slope_graph();

// The playing history graph's own state while it is open: which view shows,
// and the first day of the detail view's 605-day window.
struct history_view {
    bool summary = true;
    uint16_t graph_start = 0;
};

// Redraws the whole canvas for the view (the detail view first brings its
// window within the history).
void draw_history(history_view& view);
// The view that a key of the screen leads to.
history_view history_after_key(const history_view& view, int16_t key);

// Redraws the whole canvas of the effect of slope graph for one round.
void draw_slope_graph(int round);
// The round the search for the typed text ends on, from the round shown.
int slope_search(int shown, const char* typed, int typed_count);

}   // namespace graphs
