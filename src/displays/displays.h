// The handicap displays and the report: the history of index and handicap
// round by round (F2), the worked computation for any round (F3), the same
// history written to the report file NAME.TVX (F5), and the history of the
// WHS index (F8) with its worked computation. Each reads the rounds and the
// engines and changes nothing of the golfer's data.
#pragma once

#include <cstdint>
#include <string>

namespace displays {

// The two displays run until F10 or Esc, the report until the key that
// closes its message; each returns the main menu.
int16_t history_display();
int16_t computation_display();
int16_t history_report();
// "N rounds have been written to NAME.TVX", with its folder when that is not
// the current one.
std::string report_written_message();
// The WHS index history (F8), with its worked computation on Enter; runs
// until F10 or Esc and returns the main menu.
int16_t whs_history_display();

}   // namespace displays
