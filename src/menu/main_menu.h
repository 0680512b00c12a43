// The main menu: the golfer's summary (rounds, present handicap index and
// WHS index, averages, rounds per year), the command list, and the golfer's
// name and sex keyed in place. Returns the command chosen.
#pragma once

#include <cstdint>
#include <string>

namespace menu {

// One of F1 .. F11 and ALT-F1 .. ALT-F10.
int16_t main_menu();
// A message the next drawing of the main menu shows on its message line
// with a beep (a save that failed at F10).
void set_main_menu_notice(const std::string& text);
// The notice still to be shown, held with the rest of the run's state and
// reset with it (reset_run_state).
extern std::string& main_menu_notice;

}   // namespace menu
