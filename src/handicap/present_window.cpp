// The windows of the golfer's own file that the screens ask the engine for:
// the present one and the one that ends at a given round.
#include <algorithm>

#include "handicap/handicap.h"
#include "records/program_state.h"

handicap_window window_ending_at(const program_state& state, int window_end)
{
    handicap_window window;
    window.rounds = state.round_array.data();
    window.round_count = state.round_count;
    window.window_end = window_end;
    window.window_size = std::clamp(window_end + 1, 0, 20);
    window.sex = state.golfer_sex;
    window.this_year = state.this_year;
    return window;
}

handicap_window present_window(const program_state& state)
{
    return window_ending_at(state, state.round_count - 1);
}
