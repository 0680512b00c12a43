// The WHS index computation, which the WHS index history opens on Enter.
#pragma once

#include <vector>

#include "handicap/whs.h"

namespace displays {

// The worked computation of the index after round `round` and, chosen with
// the list keys, after any other, over the history the list made on entry.
// Returns when F10 or Esc leaves it.
void whs_computation_screen(const std::vector<whs_round>& history, int round);

}   // namespace displays
