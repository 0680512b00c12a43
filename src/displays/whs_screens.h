// What the two screens of the WHS index share: the key loop of their lists
// and the computation screen that the history list opens on Enter.
#pragma once

#include <cstdint>
#include <vector>

#include "handicap/whs.h"

namespace displays {

// Reads keys until Enter, Esc, F10 or one that moves the list (moving `top`
// as the list screens do) and returns it; other keys are ignored.
int16_t whs_list_key(int& top, int count, int page, int step);

// The worked computation of the index after round `round` and, chosen with
// the list keys, after any other, over the history the list made on entry.
// Returns when F10 or Esc leaves it.
void whs_computation_screen(const std::vector<whs_round>& history, int round);

}   // namespace displays
