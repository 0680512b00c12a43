// The handicap displays and the report: the history of index and handicap
// round by round (F2), the worked computation for any round (F3) and the
// same history written to the report file NAME.TVX (F5). Each reads the
// rounds and the handicap engine and changes nothing of the golfer's data.
#pragma once

#include <string>

namespace displays {

void history_display();
void computation_display();
void history_report();
// "N rounds have been written to NAME.TVX", with its folder when that is not
// the current one.
std::string report_written_message();

}   // namespace displays
