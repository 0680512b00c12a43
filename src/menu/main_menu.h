// The main menu: the golfer's summary (rounds, present handicap index,
// averages, rounds per year), the command list, and the golfer's name and
// sex keyed in place. Returns with the command chosen in `command_key`.
#pragma once

void main_menu();
