// The one instance of the shared program state.
#include "records/program_state.h"

program_state program;

void allocate_round_arrays()
{
    const auto size = static_cast<size_t>(program.max_rounds);
    program.round_array.assign(size, round_record{});
}
