// The end of the history report: the Equitable Stroke Control line and the
// worked computation of the present handicap, both methods side by side
// with a bar between them, then the tournament test.
#pragma once

#include <cstdio>

#include "displays/classic_history_rows.h"

namespace displays {

// Writes the end of the report from the engine results of the last round's
// window, as the last-rounds pass of the report left them.
void write_report_computation(std::FILE* file, const classic_history_page& page);

}   // namespace displays
