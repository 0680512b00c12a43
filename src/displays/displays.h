// The handicap displays and the report: the history of index and handicap
// round by round (F2), the worked computation for any round (F3) and the
// same history written to the report file NAME.TVX (F5). Each reads the
// rounds and the handicap engine and changes nothing of the golfer's data.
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

}   // namespace displays
