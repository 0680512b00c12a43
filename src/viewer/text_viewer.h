// The rules, help and about viewer: one of the three text files shown a page
// of 22 lines at a time. The rules and the help list their topics beside the
// text; striking the first character of a topic's title goes to it.
#pragma once

#include <cstdint>

#include "viewer/text_file.h"

namespace viewer {

// The rules (F6), the help (F7) and the about text (F9); each runs until F10
// or Esc and returns the main menu.
int16_t rules_viewer();
int16_t help_viewer();
int16_t about_viewer();

}   // namespace viewer
