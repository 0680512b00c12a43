// The round editor: the one screen on which rounds are entered, changed,
// inserted and deleted, with field entry and checks and the course search.
// Returns with `command_key` at -58 (show the main menu).
#pragma once

namespace editor {

void round_editor();

}   // namespace editor
