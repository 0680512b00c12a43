// The handicap displays and the report: the history of index and handicap
// round by round (F2), the worked computation for any round (F3), the same
// history written to the report file NAME.TVX (F5), and the history of the
// WHS index (F8) with its worked computation. Each reads the rounds and the
// engines and changes nothing of the golfer's data.
#pragma once

#include <cstdint>
#include <string>

namespace displays {

void history_display();
void computation_display();
void history_report();
// "N rounds have been written to NAME.TVX", with its folder when that is not
// the current one.
std::string report_written_message();
// The WHS index history; returns the command to run next (the main menu).
int16_t whs_history_screen();
void whs_history_display();   // the same, with the command left in command_key

}   // namespace displays
