// The main menu: the golfer's summary (rounds, present handicap index and
// WHS index, averages, rounds per year), the command list, and the golfer's
// name and sex keyed in place. Returns with the command chosen in `command_key`.
#pragma once

#include <string>

namespace menu {

void main_menu();
// A message the next drawing of the main menu shows on its message line
// with a beep (a save that failed at F10).
void set_main_menu_notice(const std::string& text);

}   // namespace menu
