// The round editor: the one screen on which rounds are entered, changed,
// inserted and deleted, with field entry and checks and the course search.
#pragma once

#include <cstdint>

namespace editor {

// Runs until F10 leaves it with the rows checked; returns the main menu.
int16_t round_editor();

}   // namespace editor
