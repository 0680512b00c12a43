// The round array of the shared program state, made once at start-up and
// emptied at the end of the run.
#include "records/program_state.h"

void allocate_round_arrays()
{
    const auto size = static_cast<size_t>(program.max_rounds);
    program.round_array.assign(size, round_record{});
}

void clear_round_arrays()
{
    program.round_array.clear();
}
